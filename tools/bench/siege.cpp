/*
 * Builds a crowded room of several games and steps it frame by frame, timing the host alone, and
 * builds a bare Bullet world from the same colliders as a yardstick. A Siege sets up its room and
 * lets it settle, after which each Step heals the players, advances the games and tops up the
 * zombies, so that the load stays level. BareBullet copies the colliders once, when it is made,
 * and from then on steps apart from the game. The helpers for healing, building and reinforcing
 * also serve battles outside a Siege.
 */
#include "tools/bench/siege.h"

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/data/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/state/index/tag.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/construction.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tools/playtest/camp.h"

namespace holdout {
namespace {

// Half of the players are heroes, and the other half join late as zombies.
constexpr int kPlayers = 12;
constexpr int kHeroes = 6;
/// Left free round the heroes, who stand at the camp.
constexpr float kYard = 9;
constexpr float kItemSpacing = 4;
/// Zombies come up among the items, where the turrets reach them.
constexpr float kNearestZombie = 20;
constexpr float kFarthestZombie = 45;
/// Time for the items to land and the zombies to close in before anything is measured.
constexpr float kSettling = 3;

// Repeats set the mix: of six entries three are walkers, two runners and one a brute.
constexpr const char* kZombieKinds[] = {"ZombieWalker", "ZombieWalker", "ZombieWalker",
                                        "ZombieRunner", "ZombieRunner", "ZombieBrute"};
constexpr Item kTurret = Item::Turret1;
constexpr Item kOtherItems[] = {Item::Barricade1, Item::Barricade2, Item::Barricade3,     Item::Barricade4,
                                Item::Stakes,     Item::NightLamp,  Item::HealingStation, Item::AmmoStation};

/// Places on a grid round the camp, the nearest first.
std::vector<Vec3> ItemSites(int count) {
    std::vector<Vec3> sites;
    // Widens the square until enough sites lie outside the yard, starting afresh each time because
    // a wider square contains the narrower one. For 24 sites, ring 1 gives none, ring 2 just its 4
    // corners (11.3 away, while its other sites are within 9), and ring 3 adds 24, which makes 28.
    for (int ring = 1; static_cast<int>(sites.size()) < count; ++ring) {
        sites.clear();
        for (int x = -ring; x <= ring; ++x) {
            for (int z = -ring; z <= ring; ++z) {
                const Vec3 site = kCamp + Vec3(x, 0, z) * kItemSpacing;
                if (glm::distance(site, kCamp) >= kYard) sites.push_back(site);
            }
        }
    }
    std::ranges::sort(sites, {}, [](Vec3 site) { return glm::distance(site, kCamp); });
    // The last ring usually gives too many; after sorting, the farthest are dropped.
    sites.resize(count);
    return sites;
}

}  // namespace

// Heals whichever body the player of this game has, hero or zombie, and skips one that does not
// exist. It has to be called before each step, or the fight would wear the players down and the
// load would change during the measurement.
void KeepAlive(Driver& game) {
    if (HeroScr* hero = LocalHero(game.GetApp())) hero->Hp = hero->MaxHp;
    const Match& match = game.Get<Match>();
    if (match.HeroZombObj) {
        if (auto* zombie = match.HeroZombObj->GetComponent<ZombiesScr>()) zombie->Hp = zombie->MaxHp;
    }
}

void PlaceItems(App& app, SiegeSize size) {
    const std::vector<Vec3> sites = ItemSites(size.items);
    for (int index = 0; index < size.items; ++index) {
        // Turrets take the first sites, which are the nearest to the camp. The other kinds follow
        // in turn by index: with 4 turrets, item 4 is Stakes, and item 8 starts again at
        // Barricade1.
        const Item item = index < size.turrets ? kTurret : kOtherItems[index % std::size(kOtherItems)];
        BuildItem(app, item, sites[index], kNoRotation);
    }
}

void Reinforcements::operator()(Driver& game) {
    // Counted once, before any are added. With enough zombies already there, the number is zero or
    // negative and nothing is spawned.
    for (int missing = size_.zombies - game.Count<ZombiesScr>(); missing > 0; --missing) {
        const float angle = random_.Range(0.0F, glm::two_pi<float>());
        const float distance = random_.Range(kNearestZombie, kFarthestZombie);
        game.Spawn(random_.Pick(kZombieKinds), kCamp + Vec3(std::cos(angle), 0, std::sin(angle)) * distance);
    }
    // Mending everything to full on each call keeps the buildings from being worn down over
    // hundreds of frames.
    for (ItemScr& item : game.GetWorld().All<ItemScr>()) item.Mend(item.MaxHp);
}

Siege::Siege(SiegeSize size) : reinforcements_(size) {
    // A lobby holds as many heroes as a match can have; the rest of a full room join the match under way, and
    // the rules make them zombies of players.
    room_.Create();
    // Starts at 2 because the room's creator is the first hero.
    for (int number = 2; number <= kHeroes; ++number) room_.Join(number);
    room_.StartLevel(std::string(kBattleLevel));
    CallWave(Host());
    // From here on the level adds no zombies of its own, and the reinforcements alone keep up the
    // number.
    Host().First<ZombieRespawnSystemScr>().DisableSpawn = true;
    for (int number = kHeroes + 1; number <= kPlayers; ++number) BuyWalker(room_, room_.Join(number));
    PlaceItems(Host().GetApp(), size);
    reinforcements_(Host());
    // These frames go through the ordinary Step, and their times are thrown away.
    for (int frame = 0; frame < FramesIn(kSettling); ++frame) Step();
}

Siege::~Siege() = default;

// All the games advance by one frame, but the clocks cover the host's step alone: the relay, the
// healing and the reinforcements stay outside them.
Took Siege::Step() {
    room_.relay.Step();
    Took host_frame;
    TestGame* host = &Host();
    for (TestGame& game : room_.games) {
        KeepAlive(game);
        const Stopwatch start;
        const ThreadStopwatch work;
        game.Step();
        if (&game == host) host_frame = {start.Milliseconds(), work.Milliseconds()};
    }
    reinforcements_(*host);
    return host_frame;
}

int Siege::Zombies() const {
    // Host() is not const, so the cast is needed in order to count from a const method.
    TestGame& host = const_cast<TestRoom&>(room_).Host();
    return host.Count<ZombiesScr>();
}

int Siege::Items() const {
    TestGame& host = const_cast<TestRoom&>(room_).Host();
    return host.Count<ItemScr>();
}

// The bare world.

struct BareBullet::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Not owned: these point to those of the objects that move.
    std::vector<btRigidBody*> movers;
    btSphereShape bullet{0.4F};
    // A fixed seed, so that the sweeps follow the same course in each run.
    Random random{3};

    // The objects are declared after the world and so die before it. They must leave it first, or
    // its destructor would reach for objects already gone.
    ~Parts() {
        for (const auto& object : objects) world.removeCollisionObject(object.get());
    }
};

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }

// A shape is a core of half extents, rounded off by a radius. No core makes a sphere, and an
// upright line makes a capsule, whose height Bullet measures without the caps: a core of 0.5 with
// radius 0.3 gives height 1, or 1.6 with caps. Anything else becomes a box grown by the radius,
// its corners square.
std::unique_ptr<btCollisionShape> ShapeFor(const Shape& shape) {
    if (shape.core == Vec3(0)) return std::make_unique<btSphereShape>(shape.radius);
    if (shape.radius > 0 && shape.core.x == 0 && shape.core.z == 0)
        return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.core.y);
    return std::make_unique<btBoxShape>(ToBt(shape.core + Vec3(shape.radius)));
}

btTransform PoseOf(const Shape& shape) {
    return btTransform(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
                       ToBt(shape.center));
}

}  // namespace

BareBullet::BareBullet(World& world) : parts_(std::make_unique<Parts>()) {
    Parts& parts = *parts_;
    const ObjectClasses& classes = world.GetApp().GetContent().Table<ObjectClasses>();
    // Without gravity the walkers need no ground to hold them up; Step moves them along the level.
    parts.world.setGravity({0, 0, 0});
    // As in the game: a moving body is one compound of its colliders, anything else one object for each.
    std::map<const Rigidbody*, std::vector<const Collider*>> bodies;
    for (const Collider& collider : world.All<Collider>()) {
        if (collider.IsTrigger) continue;
        const Rigidbody* body = collider.Body();
        // Colliders without a body, or with a kinematic one, all gather under the null key and are
        // added one by one as still objects.
        bodies[body != nullptr && !body->IsKinematic ? body : nullptr].push_back(&collider);
    }
    // A layer becomes one bit, so layer 3 is group 8, and the mask holds the layers it meets. A
    // compound takes its layer from its first collider. The world gets a plain pointer, which
    // stays good when ownership moves to the list.
    const auto add = [&](std::unique_ptr<btCollisionObject> object, const Collider& lead) {
        const int layer = lead.Self().Layer();
        const auto group = static_cast<int>(1U << layer);
        const auto mask = static_cast<int>(classes.MetBy(layer).bits);
        if (auto* mover = btRigidBody::upcast(object.get())) {
            parts.world.addRigidBody(mover, group, mask);
            parts.movers.push_back(mover);
        } else {
            parts.world.addCollisionObject(object.get(), group, mask);
        }
        parts.objects.push_back(std::move(object));
    };
    for (const auto& [body, colliders] : bodies) {
        if (body == nullptr) {
            for (const Collider* collider : colliders) {
                const Shape shape = collider->WorldShape();
                auto still = std::make_unique<btCollisionObject>();
                still->setCollisionShape(parts.shapes.emplace_back(ShapeFor(shape)).get());
                still->setWorldTransform(PoseOf(shape));
                add(std::move(still), *collider);
            }
            continue;
        }
        // The first collider's pose serves as the body's own, and the others are placed relative
        // to it, so the first child sits at the origin.
        const btTransform pose = PoseOf(colliders.front()->WorldShape());
        auto compound = std::make_unique<btCompoundShape>();
        for (const Collider* collider : colliders) {
            const Shape shape = collider->WorldShape();
            compound->addChildShape(pose.inverse() * PoseOf(shape), parts.shapes.emplace_back(ShapeFor(shape)).get());
        }
        btVector3 inertia;
        compound->calculateLocalInertia(body->Mass, inertia);
        auto& motion = parts.motions.emplace_back(std::make_unique<btDefaultMotionState>(pose));
        auto mover = std::make_unique<btRigidBody>(body->Mass, motion.get(), compound.get(), inertia);
        // A body that fell asleep would cost next to nothing and flatter the figures.
        mover->setActivationState(DISABLE_DEACTIVATION);
        // The compound and its children must live as long as the body, which does not own its
        // shape.
        parts.shapes.push_back(std::move(compound));
        add(std::move(mover), *colliders.front());
    }
}

BareBullet::~BareBullet() = default;

int BareBullet::Bodies() const { return static_cast<int>(parts_->objects.size()); }

Took BareBullet::Step() {
    constexpr float kWalk = 4;
    // How far a bullet at 153 units a second flies in one frame.
    constexpr float kBulletStep = 153.0F / kFramesPerSecond;
    constexpr float kReach = 40;
    Parts& parts = *parts_;
    const Stopwatch start;
    const ThreadStopwatch work;
    // The walkers are steered toward the camp, as the zombies are.
    for (btRigidBody* mover : parts.movers) {
        btVector3 way = ToBt(kCamp) - mover->getWorldTransform().getOrigin();
        way.setY(0);
        // Within one unit of the camp a walker keeps its last velocity, which also avoids
        // normalizing a zero vector.
        if (way.length2() > 1) mover->setLinearVelocity(way.normalized() * kWalk);
    }
    // With no substeps allowed, Bullet advances once by exactly this time, so each call costs one
    // full step.
    parts.world.stepSimulation(kFrameTime, 0);
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const float angle = parts.random.Range(0.0F, glm::two_pi<float>());
        const Vec3 way(std::cos(angle), 0, std::sin(angle));
        const Vec3 from = kCamp + Vec3(0, 5, 0) + way * parts.random.Range(0.0F, kReach);
        // What the sweep hits is not used; its cost is what counts.
        btCollisionWorld::ClosestConvexResultCallback hit(ToBt(from), ToBt(from + way * kBulletStep));
        parts.world.convexSweepTest(&parts.bullet, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                    btTransform(btQuaternion::getIdentity(), ToBt(from + way * kBulletStep)), hit);
    }
    return {start.Milliseconds(), work.Milliseconds()};
}

}  // namespace holdout
