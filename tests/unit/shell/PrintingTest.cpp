/*
 * Drives PrintPage on a fake platform and reads back what it did. Print runs one job titled "Print
 * Puzzle" whose page callback writes the single text "page", then copies the fake's event log and
 * the texts shown in message boxes. The tests check that an OK/Cancel box comes first, that
 * printing happens only after OK, and that a failure at the start or end of the job is shown in a
 * second box.
 */
#include "FakePlatform.h"
#include "Printing.h"

#include <gtest/gtest.h>

using namespace lexaroo;
using lexaroo::fakes::FakePlatform;

namespace {

struct PrintRun {
    bool sent = false;
    QStringList events;
    QStringList texts;
};

PrintRun Print(FakePlatform& fake)
{
    Platform platform = fake.Get();
    PrintRun run;
    run.sent = PrintPage(platform, "Print Puzzle", "Job", [](Printer& p) { p.PrintText("page"); });
    run.events = fake.log.Events();
    run.texts = fake.dialogs.texts;
    return run;
}

} // namespace

TEST(PrintPage, AsksFirstThenPrintsThePage)
{
    FakePlatform fake;
    const PrintRun run = Print(fake);
    EXPECT_TRUE(run.sent);
    EXPECT_EQ(run.texts, QStringList{"Make sure printer is on-line and ready."});
    EXPECT_EQ(run.events, (QStringList{"msgbox \"Print Puzzle\" info okcancel -> ok",
                                       "printer begin Job", "printer text \"page\"",
                                       "printer end"}));
}

TEST(PrintPage, CancelPrintsNothing)
{
    FakePlatform fake;
    // The fake's first dialog answer is Cancel, so the job is never begun.
    fake.dialogs.answers = {MsgAnswer::Cancel};
    const PrintRun run = Print(fake);
    EXPECT_FALSE(run.sent);
    EXPECT_EQ(run.events, QStringList{"msgbox \"Print Puzzle\" info okcancel -> cancel"});
}

TEST(PrintPage, APrinterFailureIsReported)
{
    for (bool atEnd : {false, true}) {
        FakePlatform fake;
        (atEnd ? fake.printer.failEnd : fake.printer.failBegin) = "The printer is out of paper.";
        const PrintRun run = Print(fake);
        EXPECT_FALSE(run.sent);
        EXPECT_EQ(run.texts.last(), "The printer is out of paper.");
        EXPECT_EQ(run.events.last(), "msgbox \"Print Puzzle\" exclamation ok -> ok");
        // A job that could not start draws nothing.
        EXPECT_EQ(run.events.contains("printer text \"page\""), atEnd);
    }
}
