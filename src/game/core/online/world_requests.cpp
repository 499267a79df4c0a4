/*
 * Carries out on the host what players ask for, and handles the host's answers on the client. A
 * request to build goes from GetItemPlace to Place, which checks the item, the limit and the
 * space, builds it and has the item list sent soon after; the refund goes back either way. A
 * removal is written to the host's own chat and sent as a notice, which each receiver with a hero
 * writes to its chat in the same words. A resurrection uses up a tombstone on the host, and the
 * approval tells the client where its hero is to rise.
 */
#include "game/core/online/world_requests.h"

#include "engine/physics/physics.h"
#include "game/core/general_scr.h"
#include "game/core/online/chat.h"
#include "game/core/online/replicas.h"
#include "game/core/online/replication.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/catalogue.h"
#include "game/state/index/layer.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/player_text.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/rip_script.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/construction.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

// Gives the first collider that is not a trigger, in component order, or null when there is none.
// CanPlaceItem takes null to mean that nothing can be in the way.
const Collider* SolidColliderOf(const Object& original) {
    for (const Component* component : original.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component);
        if (collider != nullptr && !collider->IsTrigger) return collider;
    }
    return nullptr;
}

}  // namespace

void WorldRequests::GetItemPlace(const PlaceItemMessage& request, int sender) const {
    // For an item that costs 300, a refusal sends back 300 and a success sends zeros. The zeros
    // have to be sent too, because the answer is what sets CanFarmBuild again on the client.
    SendItemReturn(Place(request, sender) ? Money() : request.cost, sender);
}

bool WorldRequests::Place(const PlaceItemMessage& request, int sender) const {
    constexpr float kSnapshotDelay = 0.1F;
    const Object* original = Get<Catalogue>().ItemsToPlace[request.item];
    // RefusesOverLimit comes last because it writes to the player; an item that cannot be built at
    // all is refused without that message.
    if (original == nullptr || !original->HasTag(Tag::Items) || RefusesOverLimit(sender)) return false;
    const Quat rotation = ItemRotation(*original, request.yaw);
    // Has to be asked before BuildItem, or the new item itself could be found in the box.
    if (!CanPlaceItem(*original, request.position, rotation)) return false;
    BuildItem(GetApp(), request.item, request.position, rotation, Overlap::Never);
    // The others get their copy from the item list, so one is sent 0.1 seconds later.
    Get<GeneralScr>().After(kSnapshotDelay, [this] { Get<Replication>().SendItemsNow(); });
    return true;
}

/// Only an event room limits its buildings.
bool WorldRequests::RefusesOverLimit(int sender) const {
    if (!Get<EventSettings>().IsEvent) return false;
    const int items = WithTag(Tag::Items).Count();
    // The count covers the buildings of the whole room, not just the sender's. With a limit of 50,
    // a request at 49 is let through and one at 50 is refused.
    if (items < Get<EventGame>().BuildLimitCount) return false;
    Get<Outbox>().SendTextChatToPlayer(fmt::format("<color=blue>Достигнут лимит строений {}</color>", items), sender);
    return true;
}

bool WorldRequests::CanPlaceItem(const Object& original, Vec3 position, Quat rotation) const {
    const Collider* solid = SolidColliderOf(original);
    if (solid == nullptr) return true;
    // Tall enough to meet an item that has just been placed and is still dropping into place.
    const Vec3 half_extents = solid->WorldBounds().size / 2.0F + kUp * ItemScr::kDropHeight;
    // Only colliders on the ItemsL layer count as obstacles.
    return Get<Physics>().OverlapBox(position, half_extents, rotation, LayerMask::Of({Layer::ItemsL})).empty();
}

void WorldRequests::SendItemReturn(const Money& refund, int player) const {
    Get<Outbox>().SendTo(player, RefundMessage{refund});
}

void WorldRequests::GetItemReturn(const RefundMessage& refund) const {
    // Must come before the return below, since a granted purchase brings no money but still has to
    // allow building again.
    Get<Match>().CanFarmBuild = true;
    if (!refund.money.HasAny()) return;
    Get<Match>().Money += refund.money;
    Get<Sounds>().PlaySound2(Sound::Refund, Overlap::Never);
}

void WorldRequests::GetBuildRemove(const RemoveBuildingMessage& request, int sender) const {
    if (!Get<GameData>().GameRoomSettings.IsPlayersCanDestroyBuilds) return;
    Object* building = FindByObjectId(GetWorld(), Tag::Items, request.object_id);
    // The building may be gone by the time the request arrives, and then nothing happens.
    if (building != nullptr) TearDown(building->Require<ItemScr>(), sender);
}

void WorldRequests::GetSoundDestroyItem(const RemovalSoundMessage& /*message*/) const {
    Get<Sounds>().PlaySound2(Sound::BuildingRemoved, Overlap::Allowed);
}

void WorldRequests::SendStatusRemoveBuild(const Object& building, int remover) const {
    // A building that the catalogue cannot name is sent as kUnknownKind, which GetItemName turns
    // into the text for an unknown building.
    const RemovalNoticeMessage notice{
        Get<Catalogue>().ItemKindOf(building).value_or(RemovalNoticeMessage::kUnknownKind), RemoverName(remover)};
    WriteRemoval(notice);
    Get<Outbox>().Send(notice);
}

void WorldRequests::GetStatusRemoveBuild(const RemovalNoticeMessage& notice) const {
    // A device without a hero of its own writes nothing.
    if (Get<Match>().HeroObj) WriteRemoval(notice);
}

std::string WorldRequests::RemoverName(int remover) const {
    const bool is_me = remover == Get<MarveskNetwork>().UserID;
    const HeroScr* hero = is_me ? LocalHero(GetApp()) : HeroOfPlayer(GetWorld(), remover);
    // The remover may have no hero at this moment, so a general name stands in.
    return hero != nullptr ? hero->NickName : "Player";
}

/// Named as the build shop sells it. A weapon's entry counts weapons, not buildings, so it names none.
std::string WorldRequests::GetItemName(Item kind) const {
    const Handle<Object>& canvas = Get<Match>().GameCanvas;
    if (kind != RemovalNoticeMessage::kUnknownKind && canvas) {
        // Hidden entries are searched too, because the shop need not be open when the notice
        // arrives.
        for (const ItemBuyScr* entry : canvas->GetComponentsInChildren<ItemBuyScr>(Hidden::Include)) {
            if (!entry->IsWeapon && entry->Kind() == kind) return Get<Texts>().GetText(entry->LangValNumber1);
        }
    }
    return Get<Texts>().GetText(TextId::UnknownBuilding);
}

void WorldRequests::WriteRemoval(const RemovalNoticeMessage& notice) const {
    // The nickname goes through AsPlainText because the line around it is markup.
    Get<Chat>().WriteToChat(fmt::format("<color=red><u>{}</u> {} '{}'</color>", AsPlainText(notice.remover),
                                        Get<Texts>().GetText(TextId::Removed), GetItemName(notice.kind)));
}

void WorldRequests::GetCreateCocon(const CocoonMessage& request, int sender) const {
    // A sender without a zombie leaves the cocoon without an owner.
    CreateCocoon(GetApp(), request.position).ownerZombieScr = ZombieOfPlayer(GetWorld(), sender);
}

void WorldRequests::GetRIP_ResurrectRequest(const ResurrectMessage& /*request*/, int sender) const {
    RIP_Script* tombstone = RIP_Script::FirstUnused(GetWorld());
    // With no unused tombstone, the request gets no answer.
    if (tombstone == nullptr) return;
    // The position is still read on the next line, which relies on the deletion coming later.
    tombstone->DeleteAfterPause();
    Get<Outbox>().SendTo(sender, ResurrectionMessage{tombstone->Position().x, tombstone->Position().z});
}

void WorldRequests::GetRIP_ResurrectRequestApproval(const ResurrectionMessage& approval) const {
    // Only x and z are sent, and a device whose hero is gone ignores the approval.
    if (HeroScr* hero = LocalHero(GetApp())) hero->ReviveAt(approval.x, approval.z);
}

}  // namespace holdout
