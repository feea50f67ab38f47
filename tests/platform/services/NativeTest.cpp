/*
 * Checks how the game reaches the system around it: opening web addresses, asking for a rating,
 * showing alerts and quitting. The desktop version starts an opener program for addresses and
 * keeps alerts, rating prompts and the quit request as state that a front end polls and answers.
 * Its tests use small shell scripts as the opener and call WaitForChildren before reading what
 * they wrote, because the opener is a separate process. The recording version only notes the calls
 * so that other tests can inspect them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

#include "../store/TempDir.h"
#include "platform/services/DesktopNative.h"
#include "platform/services/RecordingNative.h"

using namespace engine;

namespace {

// The scheme must be http or https in either letter case, with something after it. Blanks, line
// breaks and a leading dash are refused, while shell characters such as $( ) are allowed, because
// the address is passed as an argument and not as a command line.
TEST(Native, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/app?id=1&x=$(id)", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(IsWebAddress(url), ok) << url;
}

TEST(DesktopNative, StartsTheOpenerWithTheAddressAsOneArgument) {
    TempDir dir;
    auto script = dir / "opener";
    auto out = dir / "args";
    {
        // The script prints one argument per line and renames the finished file into place, so the
        // output never appears half written. The inner block closes the stream before the script
        // is run, since Linux refuses to execute a file that is still open for writing.
        std::ofstream s(script);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
          << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    chmod(script.c_str(), 0755);

    DesktopNative native("", script.string());
    // A shell would split this at the semicolon and the ampersand and expand the rest. Arriving as
    // one unchanged line shows that none took part.
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=`id`";
    ASSERT_TRUE(native.OpenUrl(url));
    native.WaitForChildren();
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    EXPECT_FALSE(native.OpenUrl("file:///etc/passwd"));
    // A program that cannot be started is reported by the call itself, not later by the child.
    EXPECT_FALSE(DesktopNative("", (dir / "no-such-program").string()).OpenUrl("https://example.com"));
}

TEST(DesktopNative, TheRatingPromptWaitsForTheFrontEndAndRateOpensTheStorePage) {
    TempDir dir;
    auto script = dir / "opener";
    auto out = dir / "opened";
    {
        std::ofstream s(script);
        // Appends instead of overwriting, so a second opening would show up as a second line.
        s << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << out.string() << "'\n";
    }
    chmod(script.c_str(), 0755);
    const std::string store = "https://example.com/store";
    DesktopNative native(store, script.string());
    std::vector<bool> answers;
    auto record = [&](bool rated) { answers.push_back(rated); };

    // Two requests leave one prompt and one answer. The refusal adds false, the stray
    // AnswerRating(true) adds nothing, and the third request with its answer adds true, which
    // gives {false, true}.
    native.RequestRating(record);
    ASSERT_TRUE(native.PendingRating());
    native.RequestRating(record);  // the same question while it waits
    native.AnswerRating(false);
    EXPECT_FALSE(native.PendingRating());
    native.AnswerRating(true);  // nothing waits any more
    native.RequestRating(record);
    native.AnswerRating(true);
    native.WaitForChildren();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), store + "\n") << "only \"Rate\" opens the page";

    // No store page: nothing to rate, no prompt; an opener that cannot start is no rating.
    DesktopNative none("", script.string());
    none.RequestRating(record);
    EXPECT_FALSE(none.PendingRating());
    DesktopNative broken(store, (dir / "no-such-program").string());
    broken.RequestRating(record);
    broken.AnswerRating(true);
    EXPECT_EQ(answers.back(), false);
}

// Neither call blocks or acts by itself: an alert stays pending until it is dismissed, and Quit
// only raises a flag, so the test goes on running after it.
TEST(DesktopNative, KeepsTheLastAlertAndTheQuitRequest) {
    DesktopNative native;
    EXPECT_FALSE(native.PendingAlert());
    native.Alert("Opps!", "Not enough diamond!", "OK");
    ASSERT_TRUE(native.PendingAlert());
    EXPECT_EQ(native.PendingAlert()->message, "Not enough diamond!");
    native.DismissAlert();
    EXPECT_FALSE(native.PendingAlert());
    EXPECT_FALSE(native.QuitRequested());
    native.Quit();
    EXPECT_TRUE(native.QuitRequested());
}

TEST(RecordingNative, RecordsEveryCall) {
    RecordingNative native;
    native.Alert("t", "m", "b");
    EXPECT_TRUE(native.OpenUrl("https://example.com"));
    bool rated = false;
    // The callback is kept until AnswerRating is called, so the variable it captures must still
    // exist then.
    native.RequestRating([&](bool r) { rated = r; });
    native.Quit();
    ASSERT_EQ(native.alerts.size(), 1u);
    EXPECT_EQ(native.alerts[0].button, "b");
    EXPECT_EQ(native.urls, std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(native.ratingRequests, 1);
    native.AnswerRating(true);
    EXPECT_TRUE(rated);
    EXPECT_TRUE(native.QuitRequested());
}

}  // namespace
