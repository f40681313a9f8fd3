/*
 * Tests two independent rules: the monthly spending cap by age, as a table of edge cases, and the
 * arithmetic problems, by drawing many of them and checking each against the same conditions.
 */
#include <gtest/gtest.h>

#include "Model/CalcProblem.h"
#include "Model/PurchaseLimitLogicZd.h"

using namespace Zd::Model;

namespace {

TEST(PurchaseRulesTest, TheMonthsCapDependsOnTheAge) {
    // At 15 a total of exactly 5000 passes and 5001 does not; at 19 the edge is 20000. The INT_MAX
    // row requires that adding the price does not overflow into an allowed sum.
    const struct {
        int age, paid, price;
        bool isAllowed;
    } cases[] = {
        {13, 0, 5000, true},      {15, 4880, 120, true},     {15, 4880, 121, false},    {16, 4880, 480, true},
        {19, 10000, 10000, true}, {19, 10001, 10000, false}, {19, INT_MAX, 160, false}, {20, 900000, 10000, true},
    };
    for (const auto& [age, paid, price, isAllowed] : cases) {
        Zd::API::UserEntity user;
        user.age = age;
        user.totalPaidThisMonth = paid;
        EXPECT_EQ(PurchaseLimitLogicZd::IsPurchase(user, price), isAllowed) << age << ": " << paid << " + " << price;
    }
}

TEST(PurchaseRulesTest, EverySumIsTrueAndHasTwoDigitNumbers) {
    // The fixed seed makes every run draw the same problems, so a failure can be repeated.
    Runtime::Random random(1);
    for (int i = 0; i < 2000; ++i) {
        const auto [x, y, z, isPlus] = CalcProblem::MakeCalc(random);
        ASSERT_EQ(isPlus ? x + y : x - y, z);
        ASSERT_GE(std::min({x, y, z}), 10);
        // The + 1 holds the result to 98, while x and y may reach 99.
        ASSERT_LE(std::max({x, y, z + 1}), 99);
    }
}

}  // namespace
