/*
 * Checks how counted handles share, cast and release an object, and how an exception keeps its
 * text and type when cloned. A counter of living objects shows when a destructor has run.
 */
#include "ZelvoUtility/Exception.h"
#include "support/HostTest.h"

namespace {

struct Counted : virtual Shared {
    explicit Counted(int& alive) : alive(++alive) {}
    ~Counted() override { --alive; }

    int& alive;
    Handle<Counted> next;
};

}  // namespace

TEST(HandleTest, TheLastHandleDestroysTheObjectUnlessItIsMarked)
{
    int alive = 0;
    Handle<Counted> first = new Counted(alive);
    Handle<Shared> second = first;
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_FALSE(HandleCast<ZVTConfigI>(second).IsValid());
    EXPECT_EQ(HandleCast<Counted>(second).Get(), first.Get());
    second = {};

    // The new object is held only by the old one.
    first->next = new Counted(alive);
    // The assignment releases the old object, and with it the `next` that holds the new one. The
    // new object must be counted first, or it would die on the way.
    first = first->next;
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(first->GetRefCount(), 1);

    Counted* const kept = first.Get();
    // The mark keeps the object alive without any handle, so the test has to delete it itself.
    kept->SetNoDelete(true);
    first = {};
    EXPECT_EQ(alive, 1);
    delete kept;
}

TEST(HandleTest, AnEmptyHandleThrowsAnExceptionThatKeepsItsTypeAndText)
{
    try {
        Handle<Counted>()->GetRefCount();
        FAIL();
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "include\\ZelvoUtility\\Handle:36: Zelvo::NullHandleException");
        EXPECT_THROW(error.Clone()->Throw(), NullHandleException);
    }
    EXPECT_STREQ(Exception(nullptr, 5).what(), "Zelvo::Exception");
    EXPECT_STREQ(Exception(L"file", 0).what(), "Zelvo::Exception");
}
