#pragma once

#include <string>

#include "game/state/messages.h"

namespace holdout {

class App;

/// Where rules post their match messages: `Get<Outbox>().Send(SpellMessage{...})`.
/// Outside an online room nothing is sent, so a rule need not ask first.
class Outbox {
public:
    explicit Outbox(App& app) : app_(app) {}

    /// To every other player of the room.
    template <MatchMessage T>
    void Send(T message) const {
        SendTo(kWholeRoom, std::move(message));
    }
    template <MatchMessage T>
    void SendTo(int player, T message) const {
        Post(T::kCase, AnyMessage(message), player);
    }

    // To the room.
    void SendSmile(Smile smile) const { Send(SmileMessage{smile}); }
    void SendTextChat(const std::string& text) const { Send(ChatMessage{text}); }
    void SendEvent(HeroEventMessage::Kind kind) const { Send(HeroEventMessage{kind}); }
    void SendSeaMine() const { Send(SeaMineMessage{}); }
    void SendTakeWaterFarm(int amount) const { Send(WaterDrawnMessage{amount}); }

    // To one player.
    void SendMoney(int player, const Money& money) const { SendTo(player, MoneyMessage{money}); }
    void SendZombHeroAttack(int player, float damage) const { SendTo(player, ZombieHitMessage{damage}); }
    void SendTextChatToPlayer(const std::string& text, int player) const { SendTo(player, ChatMessage{text}); }

    // A client's requests, on which only the host acts.
    void SendItemPlace(Item item, Vec3 position, float yaw, const Money& cost) const {
        Send(PlaceItemMessage{item, position, yaw, cost});
    }
    void SendBuildRemove(int object_id) const { Send(RemoveBuildingMessage{object_id}); }
    void SendCreateCocon(Vec3 position) const { Send(CocoonMessage{position}); }
    void SendGrabFarm(int plot_id) const { Send(HarvestMessage{plot_id}); }
    void SendDropWater(int plot_id) const { Send(WaterPlotMessage{plot_id}); }
    void SendBuySheepFarm(const Money& price) const { Send(BuySheepMessage{price}); }
    void SendRIP_ResurrectRequest() const { Send(ResurrectMessage{}); }

    // The host's reports.
    void SendSoundDestroyItem() const { Send(RemovalSoundMessage{}); }
    void SendGrabFarmFromServer(int plot_id, int player = kHostActed) const { Send(HarvestedMessage{player, plot_id}); }
    void SendDropWaterFromServer(int plot_id, int player = kHostActed) const {
        Send(PlotWateredMessage{player, plot_id});
    }

private:
    static constexpr int kWholeRoom = 65000;

    void Post(int case_number, const AnyMessage& message, int player) const;

    App& app_;
};

}  // namespace holdout
