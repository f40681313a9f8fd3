/*
 * Runs trigger contacts and downward box casts against small scenes written as markup. Build()
 * makes a runner with a Rigidbody beside a group called road and logs what the body reports:
 * "+tag" for an enter, the bare tag for a stay. ContactsOfStep() advances one step and empties
 * that log, so each expectation lists one step's contacts in order of delivery.
 */
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class PhysicsTest : public Testing::EngineTest {
protected:
    void Build(const std::string& runner, const std::string& road) {
        scene = Load("<Object><Rigidbody name='runner'>" + runner + "</Rigidbody><Object name='road'>" + road +
                     "</Object></Object>");
        const Ref<Rigidbody> body = scene->GetComponentInChildren<Rigidbody>();
        body->Watch(body->onTriggerEnter, [this](const Ref<BoxCollider>& other) { log.push_back("+" + other->Tag()); });
        body->Watch(body->onTriggerStay, [this](const Ref<BoxCollider>& other) { log.push_back(other->Tag()); });
    }

    std::vector<std::string> ContactsOfStep() {
        Step();
        return std::exchange(log, {});
    }

    Ref<Object> scene;
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, ContactsFollowAMovedGroupInOrderAndAReusedBoxEntersAgain) {
    // Boxes are one unit wide by default. After the group moves by -50, "a" lies on the runner and
    // "b" overlaps it by half, while "touching" at x = 1 only shares a face, which is no contact.
    Build("<BoxCollider/>", R"(<BoxCollider name="a" tag="a" position="0 0 50"/>
                               <BoxCollider tag="touching" position="1 0 50"/>
                               <BoxCollider tag="b" center="0 0 50.5"/>)");
    EXPECT_THAT(ContactsOfStep(), ElementsAre());
    // Moves only the parent; the boxes' own positions stay as they were, so contacts must come
    // from world positions.
    scene->Child("road")->transform.SetLocalPosition({0, 0, -50});
    EXPECT_THAT(ContactsOfStep(), ElementsAre("+a", "+b", "a", "b"));
    EXPECT_THAT(ContactsOfStep(), ElementsAre("a", "b"));

    scene->Child("a")->SetActive(false);
    scene->Child("a")->SetActive(true);
    // Hiding and showing "a" within one step makes it a new contact: it enters again and now stays
    // behind "b" in the order.
    EXPECT_THAT(ContactsOfStep(), ElementsAre("+a", "b", "a"));
}

TEST_F(PhysicsTest, ABoxPutAwayOnEnterGetsNoStay) {
    Build("<BoxCollider/>", "<BoxCollider name='coin' tag='coin'/>");
    const Ref<BoxCollider> coin = scene->Child("coin")->GetComponent<BoxCollider>();
    // The box hides itself during the enter callback, so the stay that would follow in the same
    // step is dropped.
    coin->Watch(coin->onTriggerEnter, [coin] { coin->SetActive(false); });
    EXPECT_THAT(ContactsOfStep(), ElementsAre("+coin"));
}

TEST_F(PhysicsTest, ATurnedAndMirroredBoxIsNotItsBounds) {
    // Turned by 45 degrees, the long thin box runs from -x +z to +x -z. Its bounds reach about 2.2
    // both ways and so cover both unit boxes, but only the one at (1.5, -1.5) lies on the
    // diagonal.
    Build("<BoxCollider box='6 1 0.2' rotation='0 45 0' scale='-1 1 -1'/>",
          "<BoxCollider tag='on' position='1.5 0 -1.5'/><BoxCollider tag='beside' position='1.5 0 1.5'/>");
    EXPECT_THAT(ContactsOfStep(), ElementsAre("+on", "on"));
}

TEST_F(PhysicsTest, CastFindsTheNearestBoxOfItsLayersBelow) {
    Build("<BoxCollider name='probe' position='0 10 0'/>",
          R"(<BoxCollider box="8 2 300" center="0 -1 0"/>
             <BoxCollider layer="Ignore Raycast" position="0 5 0"/>
             <BoxCollider position="0 12 0"/>
             <BoxCollider position="0 2 20" box="2 0 10" rotation="-45 0 0"/>)");
    Transform& probe = scene->Child("probe")->transform;
    const Vector3 half(0.5F);
    const Physics::LayerMask ground = ~Physics::MaskOf({"Ignore Raycast"});
    // The probe's underside is at 9.5 and the nearest top below at 5.5, hence 4. The mask then
    // removes that box and leaves the ground's top at 0, hence 9.5, which a limit of 9 does not
    // reach. The probe's own box and the one above it are not hit.
    EXPECT_FLOAT_EQ(Physics::BoxCastDown(probe, half).value().distance, 4);
    EXPECT_FLOAT_EQ(Physics::BoxCastDown(probe, half, Physics::unlimited, ground).value().distance, 9.5F);
    EXPECT_FALSE(Physics::BoxCastDown(probe, half, 9, ground));

    probe.SetLocalPosition({0, 10, 21});
    // The slope rises with z through (y 2, z 20). Its highest point under the probe is at z 21.5,
    // y 3.5, which is 6 below the underside at 9.5.
    EXPECT_NEAR(Physics::BoxCastDown(probe, half).value().distance, 6, 0.001);
}

}  // namespace
