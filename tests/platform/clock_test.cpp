/*
 * Checks the runtime's time-driven parts on a clock that moves only when a test advances it:
 * timers and timeouts, calendar dates, tweens, movie clips, scopes that cancel what was started
 * under them, and socket frames. Tests start something, advance the app by milliseconds and then
 * look at values, logs or counts of what is still alive. The suite names are aliases of one
 * harness fixture, which supplies the app. Tests that need a clock starting at zero, or a loop
 * with nothing else in it, build their own app.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Platform.h"
#include "platform/Scope.h"
#include "platform/Timer.h"
#include "platform/Tween.h"
#include "support/Harness.h"

using namespace rt;
using testing_support::HarnessTest;

using Clock = HarnessTest;

// Callbacks must run in order of due time, with now() showing that due time and not the end of the
// advance. Otherwise a single jump of 61000 ms would log different times from 610 steps of 100 ms.
TEST_F(Clock, OneLongAdvanceFiresWhatManyShortOnesWould) {
  auto run = [](bool oneStep) {
    // Hides the fixture's app, so both runs start from time zero with nothing left over from the
    // other.
    testing_support::TestApp app;
    std::vector<std::string> log;
    auto poll = Timer::create(30000);
    poll->addEventListener(Event::TIMER, [&](Event&) { log.push_back("poll@" + numText(app.rt().now())); });
    poll->start();
    auto once = Timer::create(1000, 3);
    once->addEventListener(Event::TIMER, [&](Event&) { log.push_back("tick@" + numText(app.rt().now())); });
    once->addEventListener(Event::TIMER_COMPLETE, [&](Event&) { log.push_back("done"); });
    once->start();
    setTimeout([&] { log.push_back("timeout@" + numText(app.rt().now())); }, 15000);
    if (oneStep) app.advance(61000);
    else
      for (int i = 0; i < 610; ++i) app.advance(100);
    return log;
  };
  auto a = run(true), b = run(false);
  EXPECT_EQ(a, b);
  // The completion follows the third tick at the same moment, and the poll's next turn at 90000
  // lies beyond the end.
  EXPECT_EQ(a, (std::vector<std::string>{"tick@1000", "tick@2000", "tick@3000", "done", "timeout@15000", "poll@30000",
                                          "poll@60000"}));
}

TEST_F(Clock, StoppedAndDestroyedTimersStaySilent) {
  int ticks = 0;
  auto t = Timer::create(100);
  t->addEventListener(Event::TIMER, [&](Event&) {
    // Stopping from inside the timer's own callback must take effect at once: 1000 ms would
    // otherwise hold ten ticks.
    if (++ticks == 2) t->stop();
  });
  t->start();
  app.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(t->running());
  // Started again so that the reset below destroys a running timer, not a stopped one.
  t->start();
  t.reset();  // destroying a running timer cancels it
  app.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(app.rt().scheduledCount(), 0u);
}

TEST_F(Clock, DeviceDateInThePlayersZone) {
  app.rt().setEpochMs(1767225600000.0);  // 2026-01-01 00:00 UTC
  DateParts d = app.rt().localNow();
  EXPECT_EQ(d.year, 2026);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.date, 1);
  EXPECT_EQ(d.hours, 8);  // UTC+8
  EXPECT_EQ(d.day, 4);    // a Thursday
  // The offset counts minutes east of UTC: -300 turns midnight on 1 January into 19:00 on 31
  // December.
  app.rt().setTimezoneOffsetMinutes(-300);
  d = app.rt().localNow();
  EXPECT_EQ(d.date, 31);
  EXPECT_EQ(d.hours, 19);
  app.advance(3600000);  // the device clock moves with the frame clock
  EXPECT_EQ(app.rt().localNow().hours, 20);
}

// The calendar reaches 8.64e15 ms, or 100 million days, to either side of 1970. The range has to
// be checked before a value becomes an integer, since converting NaN or 1e308 is undefined in C++.
// One millisecond past the end is still an exact double, so that case really tests the edge. The
// -1 case needs rounding down, not towards zero, to land on 31 December 1969 at 23 hours.
TEST_F(Clock, DatesAcrossTheWholeCalendarAndNoneOutsideIt) {
  app.rt().setTimezoneOffsetMinutes(0);
  struct Case {
    double ms;
    int year, month, date, day, hours;
  } cases[] = {
      {0, 1970, 1, 1, 4, 0},
      {-1, 1969, 12, 31, 3, 23},
      {951782400000.0, 2000, 2, 29, 2, 0},
      {8.64e15, 275760, 9, 13, 6, 0},     // the calendar's last moment
      {-8.64e15, -271821, 4, 20, 2, 0},   // and its first
      // Outside it: the default parts, nothing converted.
      {8.64e15 + 1, 1970, 1, 1, 4, 0},
      {9.2e18, 1970, 1, 1, 4, 0},
      {-9223372036854775808.0, 1970, 1, 1, 4, 0},
      {1e308, 1970, 1, 1, 4, 0},
      {std::numeric_limits<double>::quiet_NaN(), 1970, 1, 1, 4, 0},
      {-std::numeric_limits<double>::infinity(), 1970, 1, 1, 4, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.ms);
    DateParts d = app.rt().localDate(c.ms);
    EXPECT_EQ(d.year, c.year);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.date, c.date);
    EXPECT_EQ(d.day, c.day);
    EXPECT_EQ(d.hours, c.hours);
    // A comparison with NaN is false, so this one expression also gives the right answer for the
    // NaN case.
    EXPECT_EQ(Runtime::isCalendarTime(c.ms), std::fabs(c.ms) <= 8.64e15);
  }
}

TEST_F(Clock, RandomSourceCanBeFixed) {
  std::vector<double> draws{0.25, 0.75};
  size_t i = 0;
  // The index wraps round, so further draws would repeat the two values and not run off the end.
  app.rt().setRandomSource([&] { return draws[i++ % draws.size()]; });
  EXPECT_EQ(app.rt().random(), 0.25);
  EXPECT_EQ(app.rt().random(), 0.75);
}

using Tweens = HarnessTest;

TEST_F(Tweens, ReachTheTargetAndCallBack) {
  auto s = std::make_shared<Sprite>();
  s->y = 200;
  s->alpha = 0;
  int updates = 0, done = 0;
  tween(s).y(240).alpha(1).ease(Ease::StrongOut).onUpdate([&] { ++updates; }).then([&] { ++done; }).over(0.5);
  app.advance(250);
  // Halfway through, a linear tween would stand at exactly 220, so being above it shows the easing
  // at work.
  EXPECT_GT(s->y, 220);  // a strong ease-out covers most of the way early
  EXPECT_LT(s->y, 240);
  app.advance(300);
  EXPECT_DOUBLE_EQ(s->y, 240);
  EXPECT_DOUBLE_EQ(s->alpha, 1);
  EXPECT_EQ(done, 1);
  // Half a second at 30 frames a second is about 15 updates; the loose bound leaves room for how
  // the first and last frames are counted.
  EXPECT_GT(updates, 10);
  EXPECT_EQ(Tween::activeCount(), 0u);
}

TEST_F(Tweens, DelayKillAndOverwrite) {
  auto s = std::make_shared<Sprite>();
  bool done = false;
  tween(s).x(100).delay(0.5).then([&] { done = true; }).over(1);
  app.advance(400);
  EXPECT_EQ(s->x, 0);
  tween(s).alpha(0.5).over(0.1);  // another property: both run
  // Brings the clock to 1600 ms, past the 1500 ms at which the delayed tween of x ends.
  app.advance(1200);
  EXPECT_DOUBLE_EQ(s->x, 100);
  EXPECT_DOUBLE_EQ(s->alpha, 0.5);
  EXPECT_TRUE(done);

  tween(s).x(0).over(1);
  tween(s).x(50).over(1);  // a newer tween of x takes it over
  // Both tweens would have ended by now, so x at 50 shows that the older one no longer writes to
  // it.
  app.advance(1100);
  EXPECT_DOUBLE_EQ(s->x, 50);

  // Set by the completion callback, so it must stay false: a killed tween neither moves its object
  // nor reports completion.
  bool killed = false;
  tween(s).y(100).then([&] { killed = true; }).over(1);
  Tween::killTweensOf(s.get());
  app.advance(2000);
  EXPECT_EQ(s->y, 0);
  EXPECT_FALSE(killed);
}

TEST_F(Tweens, FromValuesSetNowAndTweenBack) {
  auto s = std::make_shared<Sprite>();
  s->x = 30;
  // With fromValues the given numbers are the start and the object's present ones the goal: x
  // jumps to 0 at once and returns to 30, and scale sets both axes to 2 before they return to 1.
  TweenId id = tween(s).x(0).scale(2).fromValues().over(0.5);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(s->scaleX, 2);
  EXPECT_EQ(s->scaleY, 2);
  app.advance(600);
  EXPECT_DOUBLE_EQ(s->x, 30);
  EXPECT_DOUBLE_EQ(s->scaleX, 1);
  EXPECT_DOUBLE_EQ(s->scaleY, 1);
  EXPECT_EQ(tween(nullptr).x(1).over(1), 0u);  // a missing object starts nothing
}

// A tween must not keep its object alive. If it did, the sprite would outlast its block, the tween
// would finish and the callback would run.
TEST_F(Tweens, EndSilentlyWithTheirObject) {
  bool done = false;
  {
    auto s = std::make_shared<Sprite>();
    tween(s).x(10).then([&] { done = true; }).over(1);
  }
  app.advance(2000);
  EXPECT_FALSE(done);
  EXPECT_EQ(Tween::activeCount(), 0u);
}

// Progress runs from 0 to 1, but the eased result may leave that range between the ends, so a
// value driven by a Back curve can pass its start or its target.
TEST(Easing, CurvesStartAndEndInPlace) {
  for (Ease e : {Ease::Linear, Ease::RegularIn, Ease::RegularOut, Ease::RegularInOut, Ease::StrongIn, Ease::StrongOut,
                 Ease::StrongInOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticIn, Ease::ElasticOut,
                 Ease::ElasticInOut, Ease::BounceOut}) {
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-9);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-9);
  }
  EXPECT_LT(applyEase(Ease::BackIn, 0.2), 0);   // back overshoots before leaving
  EXPECT_GT(applyEase(Ease::BackOut, 0.8), 1);  // and past the end
}

using Clips = HarnessTest;

TEST_F(Clips, FramesLabelsStopsAndTimelineChildren) {
  auto mc = std::make_shared<MovieClip>();
  mc->setTotalFrames(10);
  mc->addLabel("hold", 5);
  mc->addStopFrame(5);
  auto onlyLate = std::make_shared<Sprite>();
  onlyLate->name = "late";
  // Both frame numbers are included: the child is shown from frame 5 to frame 10 and is absent
  // before that.
  mc->addTimelineChild(onlyLate, 5, 10);
  EXPECT_EQ(mc->getChildByName("late"), nullptr);
  int scripted = 0;
  mc->addFrameScript(5, [&] { ++scripted; });
  mc->play();
  app.advance(1000);  // 30 frames a second: reaches the stop at frame 5
  EXPECT_EQ(mc->currentFrame(), 5);
  EXPECT_FALSE(mc->isPlaying());
  EXPECT_EQ(mc->currentLabel(), "hold");
  EXPECT_NE(mc->getChildByName("late"), nullptr);
  EXPECT_EQ(scripted, 1);
  // Going from 6 through 10 and round to 5 takes nine frame steps, well within a second, and
  // arriving at 5 runs its script a second time.
  mc->gotoAndPlay(6);
  app.advance(1000);  // plays on, loops to 1 and stops at 5 again
  EXPECT_EQ(mc->currentFrame(), 5);
  EXPECT_EQ(scripted, 2);
  mc->gotoAndStop(1);
  EXPECT_EQ(mc->getChildByName("late"), nullptr);
  mc->gotoAndStop(99);  // out of range clamps
  EXPECT_EQ(mc->currentFrame(), 10);
  mc->gotoAndStop("nope");  // an unknown label changes nothing
  EXPECT_EQ(mc->currentFrame(), 10);
}

TEST_F(Clips, CodeChildrenStayAboveTheTimeline) {
  auto mc = std::make_shared<MovieClip>();
  mc->setTotalFrames(2);
  auto a = std::make_shared<Sprite>();
  a->name = "a";
  mc->addTimelineChild(a, 2, 2);
  auto dyn = std::make_shared<Sprite>();
  dyn->name = "dyn";
  // Added while the timeline child is hidden, yet that child must later slip in below it and not
  // on top.
  mc->addChild(dyn);
  mc->gotoAndStop(2);
  EXPECT_EQ(mc->getChildAt(0)->name, "a");
  EXPECT_EQ(mc->getChildAt(1)->name, "dyn");
  mc->removeChild(a.get());  // removed by code: does not come back
  mc->gotoAndStop(1);
  mc->gotoAndStop(2);
  EXPECT_EQ(mc->getChildByName("a"), nullptr);
}

// Timeline children come and go with their frames in timeline order, each just above the
// shown one before it, below the children code added, wherever code has put the others;
// one that code moved to another parent no longer belongs to the timeline.
TEST_F(Clips, TimelineChildrenKeepTheirOrderAcrossFrames) {
  auto mc = std::make_shared<MovieClip>();
  mc->setTotalFrames(4);
  std::map<std::string, std::shared_ptr<Sprite>> parts;
  // The first entry fixes the tuple type for the others. The numbers are the first and last frame
  // at which a part is shown.
  for (auto [name, from, to] : {std::tuple{"a", 1, 2}, {"b", 2, 3}, {"c", 1, 4}, {"d", 3, 4}}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    parts[name] = s;
    mc->addTimelineChild(s, from, to);
  }
  auto dyn = std::make_shared<Sprite>();
  dyn->name = "dyn";
  mc->addChild(dyn);
  // Lists the children from back to front, so the last name is the one drawn on top.
  auto order = [&] {
    std::string out;
    for (auto& k : mc->children()) out += (out.empty() ? "" : " ") + k->name;
    return out;
  };
  auto other = std::make_shared<Sprite>();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* expected;
  };
  // The steps share one clip, and each starts from what the one before left, so their order
  // matters. With c moved to the back, b at frame 2 goes just above a, giving "c a b dyn". Once a
  // has left for another parent, nothing shown comes before b in the timeline, so b enters at the
  // very back: "b c dyn".
  const Step steps[] = {
      {"first frame", [] {}, "a c dyn"},
      {"frame 2", [&] { mc->gotoAndStop(2); }, "a b c dyn"},
      {"the same frame again", [&] { mc->gotoAndStop(2); }, "a b c dyn"},
      {"frame 3", [&] { mc->gotoAndStop(3); }, "b c d dyn"},
      {"frame 4", [&] { mc->gotoAndStop(4); }, "c d dyn"},
      {"back to frame 1", [&] { mc->gotoAndStop(1); }, "a c dyn"},
      {"c put first by code", [&] { mc->setChildIndex(parts["c"].get(), 0); }, "c a dyn"},
      {"frame 2 after the move", [&] { mc->gotoAndStop(2); }, "c a b dyn"},
      {"a taken by another parent", [&] { other->addChild(parts["a"]); }, "c b dyn"},
      {"frames 3 and 1", [&] { mc->gotoAndStop(3), mc->gotoAndStop(1); }, "c dyn"},
      {"frame 2 again", [&] { mc->gotoAndStop(2); }, "b c dyn"},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(order(), s.expected) << s.what;
  }
  // Passing through frame 1, where a used to show, must not have pulled it back from its new
  // parent.
  EXPECT_EQ(parts["a"]->parent(), other.get());
}

// A playing clip wakes the app's loop only for the frames where something is seen or a
// frame script runs; the frames between are stepped all the same when the loop wakes.
TEST_F(Clips, APlayingClipWakesTheLoopOnlyWhereSomethingHappens) {
  struct Case {
    const char* name;
    std::function<void(MovieClip&, Sprite& holder)> make;
    int framesAhead;  // frame ticks from where the clip stands; 0: no wake at all
  };
  auto pose = [](MovieClip& mc, int from, int to) { mc.addTimelineChild(std::make_shared<Sprite>(), from, to); };
  // The counts follow from ten frames that loop. Poses changing at frame 4 are 3 ahead of frame 1,
  // and a script at 6 is 5 ahead. From frame 2 it takes 8 frames to reach 10 and one more to loop
  // to 1, which makes 9. A stop at 4 means a pose at 6 is not reached, so nothing wakes the loop.
  const Case cases[] = {
      {"ten frames that all look alike", [](MovieClip&, Sprite&) {}, 0},
      {"a new pose every third frame", [&](MovieClip& mc, Sprite&) { pose(mc, 1, 3), pose(mc, 4, 6), pose(mc, 7, 10); }, 3},
      {"a pose that comes back after the loop", [&](MovieClip& mc, Sprite&) { pose(mc, 1, 10); }, 0},
      {"poses of a clip nobody sees", [&](MovieClip& mc, Sprite& holder) { pose(mc, 1, 1), holder.visible = false; }, 0},
      {"a frame script, seen or not", [](MovieClip& mc, Sprite& holder) {
         mc.addFrameScript(6, [] {});
         holder.visible = false;
       }, 5},
      {"a stop before the next pose", [&](MovieClip& mc, Sprite&) { mc.addStopFrame(4), pose(mc, 6, 10); }, 0},
      {"the first frame again, where a pose shows", [&](MovieClip& mc, Sprite&) { mc.gotoAndStop(2), pose(mc, 1, 1); }, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The next wake belongs to the whole app, so a clip left from an earlier case would spoil the
    // reading.
    testing_support::TestApp fresh;
    auto holder = std::make_shared<Sprite>();
    fresh.stage().addChild(holder);
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(10);
    holder->addChild(mc);
    c.make(*mc, *holder);
    mc->play();
    const double frame = 1000.0 / fresh.stage().frameRate;
    const int start = mc->currentFrame();
    if (c.framesAhead == 0) {
      EXPECT_EQ(fresh.rt().nextWakeAt(), INFINITY);
    } else {
      // A wake is an absolute time on the frame grid: 3 frames ahead of frame 0 is 100 ms at 30
      // frames a second.
      EXPECT_NEAR(fresh.rt().nextWakeAt(), static_cast<double>(fresh.rt().frameCount() + c.framesAhead) * frame, 1e-6);
    }
    // However long the loop slept, the playhead stands where it would have.
    const std::uint64_t frames = fresh.rt().frameCount();
    fresh.advance(1000);
    const int stepped = static_cast<int>(fresh.rt().frameCount() - frames);
    if (mc->isPlaying()) {
      // Frames count from 1, so the wrap is done from 0: start 2 and 30 steps give (1 + 30) % 10 +
      // 1 = 2. A clip halted by its stop frame is left out.
      EXPECT_EQ(mc->currentFrame(), (start - 1 + stepped) % 10 + 1);
    }
  }
}

using Scopes = HarnessTest;

TEST_F(Scopes, ClearReleasesEverythingAnOpenStarted) {
  auto target = std::make_shared<Sprite>();
  app.stage().addChild(target);
  // A global count, taken before the test adds its own listeners, so that a leak shows as a
  // difference at the end.
  long long listenersBefore = EventDispatcher::liveListenerCount();
  Scope scope;
  int heard = 0, delayed = 0, ticks = 0, replies = 0;
  scope.listen(*target, "x", [&](Event&) { ++heard; });
  scope.delay(100, [&] { ++delayed; });
  auto t = Timer::create(50);
  t->addEventListener(Event::TIMER, [&](Event&) { ++ticks; });
  t->start();
  // The test keeps its own pointer to the timer, so clearing the scope has to stop it; merely
  // letting go would leave it ticking.
  scope.own(t);
  tween(target).x(100).in(scope).over(1);
  auto reply = scope.guard([&](int n) { replies += n; });
  scope.clear();
  target->dispatchEvent(Event("x"));
  app.advance(2000);
  reply(1);  // a reply that arrives after close does nothing
  // None of the four can go below zero, so a sum of 0 shows that not one of the callbacks ran.
  EXPECT_EQ(heard + delayed + ticks + replies, 0);
  EXPECT_EQ(target->x, 0);
  EXPECT_EQ(scope.handleCount(), 0u);
  // Destroys the timer together with its tick listener, which would otherwise still be counted
  // below.
  t.reset();
  EXPECT_EQ(EventDispatcher::liveListenerCount(), listenersBefore);
  // Clearing silences the guards handed out earlier, not the scope itself, which can be used
  // again.
  auto fresh = scope.guard([&](int n) { replies += n; });
  fresh(2);  // the next open's callbacks work again
  EXPECT_EQ(replies, 2);
}

using SocketFrames = HarnessTest;

TEST_F(SocketFrames, BytesBufferAcrossArrivals) {
  auto sock = Socket::create();
  std::vector<std::string> got;
  sock->addEventListener(Event::SOCKET_DATA, [&](Event&) {
    // Loops because one arrival may carry several frames, each a four-byte length followed by that
    // many bytes.
    while (sock->bytesAvailable() >= 4) {
      // peek: a whole frame or wait
      std::int32_t n = sock->readInt();
      if (sock->bytesAvailable() < static_cast<size_t>(n)) {
        got.push_back("partial");
        break;
      }
      got.push_back(sock->readUTFBytes(n));
    }
  });
  sock->connect("127.0.0.1", 9100);
  auto* conn = app.sockets().last();
  // Ends the test here if no connection was opened, before the pointer is used.
  ASSERT_NE(conn, nullptr);
  conn->accept();
  EXPECT_TRUE(sock->connected());
  sock->writeInt(5);
  sock->writeUTFBytes("hello");
  sock->flush();
  // The length of 9 (4 for the number, 5 for the text) must be given, because a plain C string
  // would end at the first zero byte. The number is written with its high byte first.
  EXPECT_EQ(conn->written, std::string("\0\0\0\5hello", 9));
  conn->sendFrame(Json{{"cmd", "a"}});
  // Checked without advancing the clock: the data event is raised during the send itself.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], R"({"cmd":"a"})");
  EXPECT_EQ(sock->readInt(), 0);  // nothing left: reads give 0 and consume nothing
  EXPECT_EQ(sock->readUTFBytes(3), "");
}
