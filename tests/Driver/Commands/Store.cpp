// The device's store, and the purchase flow's own questions.

#include "API/Player/AccountTable.h"
#include "Common/PurchaseManager.h"
#include "Driver/Commands/Shell.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Zd;
using Platform::Store;

// The device is powered on first, so the store's commands can also be used before the game has
// been launched.
Store& TheStore(Journey& journey) {
    journey.PowerOn();
    return Provided<Store>();
}

void ConnectStore(Journey& journey, Words&) {
    // The result is dropped, as the call is made for what it sets going; the three steps give the
    // game time to carry it out.
    PurchaseManager::instance();
    journey.Step(3);
}

// Plays the whole dialog through: waits for the field, works out the sum from the two numbers on
// the screen, fills it in and taps the button.
void AnswerSum(Journey& journey, Words& words) {
    // Without a word the answer is the right one; only `wrong` changes that.
    const bool isRight = words.TakeIf("right") || !words.TakeIf("wrong");
    // The numbers are read only once the field can be used, when the dialog is there.
    journey.Do("expect usable inputAnswer");
    const auto number = [](const char* name) { return ParseInt(World::Get(name)->GetComponent<Text>()->GetText()); };
    // The missing number is the distance between the two shown: 3 and 8 give 5. The order does not
    // matter, because the sign is dropped.
    const int answer = std::abs(number("textCalcZ") - number("textCalcX"));
    // A zero is put before the answer, so 5 is typed as "05" and 12 as "012". The wrong answer is
    // one too high, here "06".
    journey.Do(Format("fill inputAnswer \"0{0}\"", isRight ? answer : answer + 1));
    journey.Do("tap buttonOK");
}

const Command connect("store connect", "", "After `login`: registers the products, as the title does.", ConnectStore);

const Command resume("store resume", "", "Reports an unconfirmed purchase, as Home does.",
                     [](Journey&, Words&) { PurchaseManager::instance()->PendingPurchaseExecute(); });

// Only a flag of the store changes here, so this has to come before the initialisation that is to
// fail.
const Command close("store close", "", "Its initialisations fail in this launch.",
                    [](Journey& journey, Words&) { TheStore(journey).isOpen = false; });

const Command fail("store fail", "REASON", "The next purchase fails, as with PaymentDeclined.",
                   [](Journey& journey, Words& words) {
                       TheStore(journey).nextFailure = ParseEnum<Platform::PurchaseFailureReason>(words.Take());
                   });

const Command spoil("store spoil", "", "The next purchase gets a receipt that the server rejects.",
                    [](Journey& journey, Words&) { TheStore(journey).spoilsNextReceipt = true; });

const Command buy("store buy", "INDEX", "Starts the purchase of that product, whatever is on the screen.",
                  [](Journey&, Words& words) {
                      const auto products = PurchaseManager::instance()->ProductItemAll();
                      // INDEX is passed on as it stands, without the shift by one that `played
                      // booster` makes.
                      PurchaseManager::instance()->PurchaseExec(At(products, words.TakeInt()));
                  });

const Command answerSum("answer sum", "right|wrong", "Fills in the arithmetic test and sends it.", AnswerSum);

const Condition sumPassed("sum passed", "", "The device knows that the arithmetic test has been passed.",
                          [](Journey&, Words&) {
                              // Reads the user's record on the device, without asking the server,
                              // so a player must have been logged in.
                              return APIData::userHolder.GetLoginUser()->calcTestStatus.Get() ==
                                     UserEntity::CalcTestStatusEnum::Clear;
                          });

const Value unconfirmed("unconfirmed", "", "How many purchases the store holds unconfirmed.",
                        [](Journey& journey, Words&) { return ToString(TheStore(journey).UnconfirmedCount()); });

}  // namespace
}  // namespace Driver
