// Interactables, the per-frame choice among them, the hint balloon, the handlers and gate travel.
#include "game/world/WorldTestSupport.h"
#include "support/ServiceFakes.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/flow/Flowchart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/CharacterInteract.h"
#include "game/world/InteractableObject_MoveScene.h"
#include "game/world/InteractionBalloon.h"
#include "game/world/PlayerAutomatedController.h"
#include "game/world/handlers/GoTo.h"
#include "game/world/handlers/InteractableObjectCantDoInteraction.h"
#include "game/world/handlers/InteractableObjectInteraction.h"
#include "game/world/handlers/InteractableObjectItem.h"
#include "game/world/handlers/InteractableObjectMirelMessage.h"
#include "game/world/handlers/InteractableObjectNoItemInteraction.h"

#include <vector>

namespace velmo::test {
namespace {

using Trigger = InteractableObject::InteractionTriggerType;
using Dir = PlayerController::Direction;

// An interactable that counts how often it fired.
class Counting : public InteractableObject {
public:
    // Mutable so that one class can stand for each trigger type: TriggerType() hands back whatever
    // a test stored here.
    Trigger kind = Trigger::Key;
    int fired = 0;
    Trigger TriggerType() const override { return kind; }
    void Interact() override { ++fired; }
};

// Puts a 2 by 2 box at height 0.5 and, unless x is given, at x 0. In the Hall tests the player
// overlaps it without having to walk, so the tests vary only priority, z and the overlap flag. The
// fields are set after AddComponent, before the caller steps the rig.
Counting* AddAt(WorldRig& rig, const std::string& name, Trigger kind, int priority, float z,
                bool overlap = false, float x = 0) {
    GameObject* go = rig.te->Scenes().CreateGameObject(name);
    go->transform.SetPosition({x, 0.5f, z});
    go->AddComponent<BoxCollider>()->size = {2, 2};
    auto* c = go->AddComponent<Counting>();
    c->kind = kind;
    c->priority = priority;
    c->triggerOnOverlap = overlap;
    return c;
}

CharacterInteract& Interact(WorldRig& rig) {
    return *rig.Player().GetCharacterInteract();
}

// A balloon that does not exist counts as hidden, so tests can ask before anything has shown one.
bool BalloonShown() {
    InteractionBalloon* b = InteractionBalloon::Existing();
    return b && b->IsShown();
}

TEST(WorldInteractionChoice, PriorityThenNearerZAndOverlapTakesLast) {
    struct Obj {
        Trigger kind;
        int priority;
        float z;
        bool overlap;
    };
    struct Case {
        const char* name;
        std::vector<Obj> objs;
        int target; // index of toInteract, -1 none
        // One flag per object, in the order of objs: true expects a call in each counted frame,
        // false expects none.
        std::vector<bool> firesEveryFrame;
    };
    // How the rows decide: at equal priority 0 the z values 0.5 and -0.5 make the second object
    // the target. With a contact object in front, a Key object of lower priority becomes the
    // target only if its overlap flag is set; otherwise there is no target and no balloon.
    const Case cases[] = {
        {"higher priority wins",
         {{Trigger::Key, 1, 0, false}, {Trigger::Key, 0, 0, false}},
         0,
         {false, false}},
        {"equal priority: lower z",
         {{Trigger::Key, 0, 0.5f, false}, {Trigger::Key, 0, -0.5f, false}},
         1,
         {false, false}},
        {"a lower one on overlap is handled last",
         {{Trigger::Key, 1, 0, false}, {Trigger::Key, 0, 0, true}},
         1,
         {false, false}},
        {"contact type fires every frame",
         {{Trigger::Collission, 1, 0, false}, {Trigger::Key, 0, 0, false}},
         -1,
         {true, false}},
        {"contact first, key on overlap",
         {{Trigger::Collission, 1, 0, false}, {Trigger::Key, 0, 0, true}},
         1,
         {true, false}},
    };
    // A new rig for each row keeps the objects of one row out of the choice made in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldRig rig("Hall");
        std::vector<Counting*> objs;
        for (size_t i = 0; i < c.objs.size(); ++i)
            objs.push_back(AddAt(rig, "O" + std::to_string(i), c.objs[i].kind, c.objs[i].priority,
                                 c.objs[i].z, c.objs[i].overlap));
        // Three frames let the overlaps and the choice settle. Calls made in them are left out by
        // comparing against the counts taken in before.
        rig.Step(3);
        std::vector<int> before;
        for (auto* o : objs)
            before.push_back(o->fired);
        rig.Step(5);
        // The sign of target is tested before the cast, because -1 turned into size_t would index
        // far outside objs.
        EXPECT_EQ(Interact(rig).ToInteract(), c.target < 0 ? nullptr : objs[static_cast<size_t>(c.target)]);
        EXPECT_EQ(BalloonShown(), c.target >= 0);
        // The rig has no key script, so even a chosen Key object must stay at 0 calls, while a
        // contact object reaches exactly 5 in the 5 frames.
        for (size_t i = 0; i < objs.size(); ++i)
            EXPECT_EQ(objs[i]->fired - before[i], c.firesEveryFrame[i] ? 5 : 0) << "object " << i;
    }
    // Address 1 is merely a non-null value and must not be dereferenced, so the comparison has to
    // settle the null case first. An object sorts before null, and null does not sort before an
    // object.
    EXPECT_TRUE(CharacterInteract::SortsBefore(reinterpret_cast<InteractableObject*>(1), nullptr));
    EXPECT_FALSE(CharacterInteract::SortsBefore(nullptr, reinterpret_cast<InteractableObject*>(1)));
}

TEST(WorldInteractionChoice, KeysFacingFilterAndLeaving) {
    {
        // The chosen object fires on its own key only, and not while the debug panel is open.
        WorldRig rig("Hall", "5 key Z down\n6 key Z up\n8 key Up down\n9 key Up up\n12 key Up down\n");
        // The script presses Z at 5 and Up at 8 and 12. Z is released before Up goes down, so each
        // check sees the effect of one key.
        Counting* o = AddAt(rig, "Door", Trigger::Key, 0, 0);
        o->inputKeyType = InputKeyType::Up;
        // At priority -1 the bell sorts behind the door. The overlap flag lets it be handled in
        // the same frames as the door.
        Counting* bell = AddAt(rig, "Chime", Trigger::Collission, -1, 0, true);
        rig.StepTo(7);
        EXPECT_EQ(o->fired, 0) << "Z is not its key";
        rig.StepTo(8);
        EXPECT_EQ(o->fired, 1);
        NullDebugPanel panel;
        panel.active = true;
        // The registration refers to panel and is declared after it, so it is destroyed first and
        // the service never outlives the object behind it.
        Registered<DebugPanelService> open(panel);
        const int chimes = bell->fired;
        // Up goes down again at 12, so an unchanged count means the press was ignored, not that
        // there was no press.
        rig.StepTo(12);
        EXPECT_EQ(o->fired, 1) << "no key check with the debug panel open";
        EXPECT_GT(bell->fired, chimes) << "contact objects still fire";
    }
    for (auto filter :
         {InteractableObject::InputDirection::Left, InteractableObject::InputDirection::Right}) {
        SCOPED_TRACE(EnumName(filter));
        WorldRig rig("Hall");
        Counting* o = AddAt(rig, "Door", Trigger::Key, 0, 0);
        o->receiveInputFromDirection = filter;
        // The filter names the side the player comes from, not the way they look: Left passes a
        // player who faces right, which is how the player starts in this room.
        const bool facingRightPasses = filter == InteractableObject::InputDirection::Left;
        rig.Step(3);
        EXPECT_EQ(Interact(rig).ToInteract() == o, facingRightPasses);
        EXPECT_EQ(BalloonShown(), facingRightPasses);
        // The player turns on the spot and still overlaps the door, so facing alone changes the
        // result.
        rig.Player().SetDirection(Dir::Left, false);
        rig.Step(2);
        EXPECT_EQ(Interact(rig).ToInteract() == o, !facingRightPasses);
        EXPECT_EQ(BalloonShown(), !facingRightPasses);
    }
    {
        WorldRig rig("Hall");
        Counting* o = AddAt(rig, "Door", Trigger::Key, 0, 0);
        rig.Step(3);
        ASSERT_EQ(Interact(rig).ToInteract(), o);
        // Switched off while the player is inside: forgotten at once, noticed again after a physics step.
        o->SetActive(false);
        // Checked without a step in between: switching the object off must itself drop the contact
        // instead of waiting for physics to report an exit.
        EXPECT_FALSE(o->IsCollideWithPlayer());
        o->SetActive(true);
        rig.Step();
        EXPECT_TRUE(o->IsCollideWithPlayer());
        // Losing control clears the target and hides the balloon.
        rig.Player().SetControllable(false, true);
        // Again no step lies between, so the target has to be cleared by the loss of control
        // itself and not by the next per-frame choice.
        EXPECT_EQ(Interact(rig).ToInteract(), nullptr);
        EXPECT_FALSE(BalloonShown());
        rig.Player().SetControllable(true, true);
        rig.Step(2);
        EXPECT_EQ(Interact(rig).ToInteract(), o);
        // Leaving every trigger clears it in the next frames.
        o->gameObject()->transform.SetPosition({50, 0, 0});
        rig.Step(2);
        EXPECT_EQ(Interact(rig).ToInteract(), nullptr);
        EXPECT_FALSE(BalloonShown());
    }
}

TEST(WorldInteractionPoints, InteractAndSignPositions) {
    WorldRig rig("Hall");
    GameObject* go = rig.te->Scenes().CreateGameObject("Thing");
    go->transform.SetPosition({3, 1, 2});
    SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
    auto* o = go->AddComponent<Counting>();
    // With the object at (3, 1), this value gives (1, 2) as a world point, (3 + 1, 1 + 2) = (4, 3)
    // as an offset, and (3 - 1, 3) = (2, 3) as a mirrored offset. Only x is mirrored.
    o->interactPosition = {1, 2};
    struct Case {
        const char* name;
        bool relative, relativeToDirection, canBeFlipped, mirrored, playerRight, hasRenderer;
        Vec2 expected;
    };
    const Case cases[] = {
        {"world point", false, true, true, true, true, true, {1, 2}},
        {"offset", true, false, false, true, false, true, {4, 3}},
        {"offset mirrored with the sprite", true, true, false, true, false, true, {2, 3}},
        {"offset, sprite not mirrored", true, true, false, false, false, true, {4, 3}},
        {"flippable, player on the left", true, true, true, false, false, true, {2, 3}},
        {"flippable, player on the right", true, true, true, true, true, true, {4, 3}},
        {"no renderer, no mirror", true, true, false, true, false, false, {4, 3}},
    };
    // No frame is stepped in this test, so both position getters have to work from the current
    // fields and transforms. In the flippable rows the player's side decides, not the present
    // flipX: x 0 is left of the object at 3, x 5 is right of it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o->interactPositionIsRelative = c.relative;
        o->interactPositionIsRelativeToDirection = c.relativeToDirection;
        o->canBeFlipped = c.canBeFlipped;
        sr->flipX = c.mirrored;
        // The renderer component stays on the object and keeps its flipX; only the field is
        // cleared. The last row therefore shows that mirroring goes through this field.
        o->spriteRenderer = c.hasRenderer ? sr : nullptr;
        rig.Player().transform().SetPosition({c.playerRight ? 5.0f : 0.0f, 0, 0});
        const Vec2 p = o->GetInteractPosition();
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }

    // The last row left the field null, and the mirrored sign rows need it.
    o->spriteRenderer = sr;
    o->signPosition = {0.5f, 0.7f};
    struct SignCase {
        bool world, relativeToDirection, mirrored;
        Vec3 expected;
    };
    // In world space the offset gives 3 + 0.5 = 3.5, or 3 - 0.5 = 2.5 when mirrored, with the
    // object's z of 2. The last row asks for the local value and gets the bare offset with z 0,
    // unmirrored although both flags are set.
    const SignCase signs[] = {
        {true, true, true, {2.5f, 1.7f, 2}},
        {true, true, false, {3.5f, 1.7f, 2}},
        {true, false, true, {3.5f, 1.7f, 2}},
        {false, true, true, {0.5f, 0.7f, 0}},
    };
    for (const SignCase& c : signs) {
        o->signPositionIsRelativeToDirection = c.relativeToDirection;
        sr->flipX = c.mirrored;
        const Vec3 p = o->GetSignPosition(c.world);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);
    }
    // A speech-balloon anchor gives the point (with z 0) unless the object opts out.
    struct Anchor : DialogAnchorService {
        bool AnchorPoint(GameObject&, bool, Vec3& out) override {
            // The z of 7 is there to be dropped: the check for 0 below would prove nothing if the
            // anchor already gave 0.
            out = {9, 8, 7};
            return true;
        }
    } anchor;
    Registered<DialogAnchorService> anchored(anchor);
    EXPECT_FLOAT_EQ(o->GetSignPosition(true).x, 9.0f);
    EXPECT_FLOAT_EQ(o->GetSignPosition(true).z, 0.0f);
    o->getSignPositionFromDialogPosition = false;
    // The last sign row left the sprite mirrored, which would give 2.5. The anchor is still
    // registered here, so 3.5 shows that the opt-out bypasses it.
    sr->flipX = false;
    EXPECT_FLOAT_EQ(o->GetSignPosition(true).x, 3.5f);
}

TEST(WorldInteractionHandlers, MessagesBuiltFromTheirObjects) {
    WorldRig rig("GateRoom");
    GameObject* go = rig.te->Scenes().CreateGameObject("Door");
    go->AddComponent<BoxCollider>();
    auto* door = go->AddComponent<InteractableObject_MirelMessage>();
    door->mirelMessage = "Door";
    auto key = rig.te->engine().GetResources().LoadAsset("Interaction/Item/Key");
    ASSERT_TRUE(key);

    InteractableObjectMirelMessage own;
    InteractableObjectInteraction option;
    InteractableObjectItem item;
    InteractableObjectNoItemInteraction noItem;
    InteractableObjectCantDoInteraction cantDo;
    GoTo goTo;
    // Without an object each handler is left with its fixed part: a suffix for three of them,
    // nothing for the others.
    const std::vector<std::pair<InteractionMessageHandler*, const char*>> bare = {
        {&own, ""},
        {&option, "_Interact"},
        {&item, ""},
        {&noItem, "_NoItemInteraction"},
        {&cantDo, "_CantDoInteraction"},
        {&goTo, ""},
    };
    for (auto& [h, expected] : bare)
        EXPECT_EQ(h->Message(), expected);
    EXPECT_FALSE(own.OnSendMessage("")) << "an empty message never matches";

    own.interactableObject = door;
    option.interactableObject = door;
    option.interactionType = InteractionOptionType::Talk;
    option.message = "Twice";
    item.interactableObject = door;
    noItem.interactableObject = door;
    cantDo.interactableObject = door;
    // The gate's own destination names the room; it needs no travel area of its own.
    auto* gate = rig.te->Scenes().CreateGameObject("BareGate")->AddComponent<Gate>();
    goTo.gate = gate;
    EXPECT_EQ(goTo.Message(), "") << "a gate without a destination";
    // The reference resolves to the room Park, and the message is GoTo_ followed by that room's
    // name. While it was unset the whole message was empty, not a bare prefix.
    gate->targetGateReferenceToMove = {1};
    EXPECT_EQ(own.Message(), "Door");
    // The parts are the object's message, an underscore, the option type and the option's own
    // text: Door, _, Talk, Twice.
    EXPECT_EQ(option.Message(), "Door_TalkTwice");
    EXPECT_EQ(item.Message(), "Door");
    // The underscore comes with the item, so without one the message was plain Door with no
    // trailing separator.
    item.item = key;
    EXPECT_EQ(item.Message(), "Door_Key");
    EXPECT_EQ(noItem.Message(), "Door_NoItemInteraction");
    EXPECT_EQ(cantDo.Message(), "Door_CantDoInteraction");
    EXPECT_EQ(goTo.Message(), "GoTo_Park");
    EXPECT_EQ(goTo.GetSummary(), "GoTo_Park");
}

TEST(WorldInteractionHeadless, AKeyObjectWalksThePlayerThereAndTheBlockGoesOn) {
    // Walk right into the sign, stop, press Z.
    WorldRig rig("Hall", "2 key Right down\n125 key Right up\n130 key Z down\n131 key Z up\n");
    // Stops one frame before the Z press, with Right already released at 125, to look at the
    // choice while the player stands still in the sign's area.
    rig.StepTo(129);
    auto* sign = rig.Find("Sign")->GetComponent<InteractableObject>();
    EXPECT_EQ(Interact(rig).ToInteract(), sign);
    EXPECT_TRUE(BalloonShown());
    rig.StepTo(131);
    // The press starts the automated walk first. The block's log line must still be absent,
    // because the handler runs after the player has arrived.
    EXPECT_TRUE(rig.Player().AutomatedController()->Enabled());
    EXPECT_FALSE(LogCapture::Contains("At the sign"));
    rig.StepSeconds(1.5f);
    EXPECT_TRUE(LogCapture::Contains("At the sign"));
    EXPECT_FLOAT_EQ(rig.X(), 2.0f) << "the interact point mirrored to the player's side";
    EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Right) << "facing the sign";
    EXPECT_TRUE(sign->spriteRenderer->flipX) << "the sign turned to the player";
    EXPECT_TRUE(rig.Player().IsReadyToInteract());
    EXPECT_FALSE(BalloonShown()) << "the walk left the sign's area";
}

TEST(WorldInteractionHeadless, AContactObjectFiresOnce) {
    WorldRig rig("Hall", "2 key Left down\n");
    // Left is never released, so the player spends many frames crossing the bell, and staying
    // inside must not ring it again. The first check below catches the same line logged twice, the
    // second a counter that went on to 2.
    rig.StepSeconds(4.0f);
    EXPECT_LT(rig.X(), -3.5f) << "walked through the bell";
    EXPECT_EQ(LogCapture::Count("The bell rang 1 time(s)"), 1);
    EXPECT_FALSE(LogCapture::Contains("The bell rang 2"));
}

TEST(WorldGateTravel, AGateLoadsTheNextRoomUnlessTheStoryTakesTheExit) {
    // Stands in for the scene pipeline: loads the gate's room and places the player by its facing.
    struct Pipeline : GateTravelService {
        std::vector<GateTravelRequest> requests;
        WorldRig* rig = nullptr;
        // Held by pointer because registration waits for Install. The tests declare the pipeline
        // after the rig, so the service is unregistered before the rig is destroyed.
        std::unique_ptr<Registered<GateTravelService>> registered;
        void Install(WorldRig& r) {
            rig = &r;
            registered = std::make_unique<Registered<GateTravelService>>(*this);
        }
        void Travel(const GateTravelRequest& r) override {
            requests.push_back(r);
            // The request is captured by copy, since the load may finish after Travel has returned
            // and its reference parameter is gone.
            rig->te->Scenes().LoadSceneAsync(r.targetRoom, LoadSceneMode::Single, [r](Scene* scene) {
                if (!scene) return;
                GameObject* spawn = scene->Find(r.isDirectLeft ? "SpawnLeft" : "SpawnRight");
                PlayerController* p = PlayerController::Instance();
                p->SetDirection(r.isDirectLeft ? Dir::Left : Dir::Right, false);
                p->transform().SetPosition(spawn->transform.Position());
                p->SetControllable(true, true);
            });
        }
    };
    {
        WorldRig rig("GateRoom", "2 key Right down\n80 key Right up\n");
        Pipeline pipeline;
        pipeline.Install(rig);
        PlayerController* player = &rig.Player();
        rig.StepTo(100);
        // One request although the player may stand in the exit for several frames. The assertion
        // also guards the index below.
        ASSERT_EQ(pipeline.requests.size(), 1u);
        const GateTravelRequest& r = pipeline.requests[0];
        EXPECT_EQ(r.moveToGate.gateCounterId, 1);
        EXPECT_EQ(r.targetRoom, "Park");
        EXPECT_TRUE(r.isDirectLeft) << "FLIP of a player facing right";
        EXPECT_TRUE(r.autoSave);
        rig.Step(5);
        ASSERT_TRUE(rig.te->Scenes().GetSceneByName("Park"));
        EXPECT_EQ(PlayerController::Instance(), player) << "the player is kept across the load";
        EXPECT_FLOAT_EQ(rig.X(), -3.0f) << "Park's spawn point for a player facing left";
        EXPECT_EQ(player->CurrentDirection(), Dir::Left);
        EXPECT_TRUE(player->getControllable());
    }
    {
        // Right is held until 100, longer than in the plain room, so an empty request list does
        // not come from stopping short of the exit.
        WorldRig rig("GateRoomStory", "2 key Right down\n100 key Right up\n");
        Pipeline pipeline;
        pipeline.Install(rig);
        rig.StepTo(100);
        EXPECT_TRUE(pipeline.requests.empty());
        EXPECT_TRUE(LogCapture::Contains("The story takes the exit"));
        EXPECT_TRUE(rig.Player().getControllable()) << "the player stays in the room, in control";
    }
    {
        WorldRig rig("GateRoom", "2 key Right down\n100 key Right up\n");
        Pipeline pipeline;
        pipeline.Install(rig);
        // Replaced before the first step, so the exit meets the unknown id 99 the first time the
        // player touches it.
        rig.Find("Exit")->GetComponent<InteractableObject_MoveScene>()->gateReference = {99};
        rig.StepTo(120);
        EXPECT_TRUE(pipeline.requests.empty());
        EXPECT_EQ(LogCapture::Count("is not in the map graph"), 1) << "said once, not every frame";
        EXPECT_TRUE(rig.Player().getControllable());
    }
}

} // namespace
} // namespace velmo::test
