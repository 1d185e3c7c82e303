// The desktop runner: command line, window size, and the real-clock loop run headless
// with window input pushed through SDL's own event queue.
#include "platform/SourceTree.h"
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/App.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "platform/sdl/Shell.h"
#include "sdl_support.h"

using namespace rt;

namespace {

// Gives parseAppOptions the argc and argv that main would get. words owns the characters and ptrs
// points into them, so words must not change after construction, and a copy of an Argv would still
// point at the first one's strings.
struct Argv {
  std::vector<std::string> words;
  std::vector<char*> ptrs;
  explicit Argv(std::vector<std::string> w) : words(std::move(w)) {
    // The program name goes in before the pointers are taken, because inserting shifts the strings
    // and may move them to new memory.
    words.insert(words.begin(), "qingluo");
    for (auto& s : words) ptrs.push_back(s.data());
  }
  // Counts the program name too. Readers must stop at this count, as ptrs has no null pointer
  // after the last word.
  int argc() { return static_cast<int>(ptrs.size()); }
  char** argv() { return ptrs.data(); }
};

// Changes one environment variable for the length of a scope and puts the former state back at its
// end. The environment belongs to the whole process, so the change is seen by everything that runs
// in that scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, because setenv may overwrite or free what getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable, which is not the same as setting it to empty text.
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the string literals used here do.
  const char* name_;
  // Empty when the variable was not set at all, in which case the destructor removes it again.
  std::optional<std::string> old_;
};

}  // namespace

TEST(SdlAppOptions, CommandLinesParseOrSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    // A piece of the message rather than all of it, so the wording around it can change without
    // breaking the row.
    std::string errorHas;  // for failures
    std::function<void(const AppOptions&)> check;
  };
  // Values are accepted both as the next word and after "=", and the size takes "x" or "X". A size
  // is refused when a side is missing, zero, negative or too large, and "nan" is refused as
  // seconds although a number parser may accept it.
  const std::vector<Case> cases = {
      {{}, true, "", [](const AppOptions& o) {
         EXPECT_EQ(o.screenW, 640);
         EXPECT_EQ(o.screenH, 960);
         EXPECT_FALSE(o.headless);
         EXPECT_EQ(o.quitAfter, 0);
         EXPECT_EQ(o.resourceDir, QL_RESOURCE_DIR);
         // Compared with the function's own answer, since the folder depends on the environment
         // the tests run in.
         EXPECT_EQ(o.dataDir, defaultDataDir());
       }},
      {{"--server", "http://127.0.0.1:8080/", "--data-dir", "/tmp/d", "--screen", "1080x2160", "--headless",
        "--quit-after", "2.5", "--screenshot", "out.png"},
       true, "", [](const AppOptions& o) {
         EXPECT_EQ(o.server, "http://127.0.0.1:8080/");
         EXPECT_EQ(o.dataDir, "/tmp/d");
         EXPECT_EQ(o.screenW, 1080);
         EXPECT_EQ(o.screenH, 2160);
         EXPECT_TRUE(o.headless);
         EXPECT_DOUBLE_EQ(o.quitAfter, 2.5);
         EXPECT_EQ(o.screenshot, "out.png");
       }},
      {{"--screen=1536X2048", "--resource-dir=/opt/ql"}, true, "", [](const AppOptions& o) {
         EXPECT_EQ(o.screenW, 1536);
         EXPECT_EQ(o.screenH, 2048);
         EXPECT_EQ(o.resourceDir, "/opt/ql");
       }},
      {{"--screen", "1080"}, false, "WxH", nullptr},
      {{"--screen", "0x960"}, false, "WxH", nullptr},
      {{"--screen", "-5x960"}, false, "WxH", nullptr},
      {{"--screen", "99999999x960"}, false, "WxH", nullptr},
      {{"--screen"}, false, "--screen needs", nullptr},
      {{"--quit-after", "soon"}, false, "seconds", nullptr},
      {{"--quit-after", "-1"}, false, "seconds", nullptr},
      {{"--quit-after", "nan"}, false, "seconds", nullptr},
      {{"--server", "ftp://host/"}, false, "http://", nullptr},
      {{"--data-dir", ""}, false, "--data-dir", nullptr},
      {{"--headless=yes"}, false, "takes no value", nullptr},
      {{"--fullscreen"}, false, "unknown option \"--fullscreen\"", nullptr},
      {{"stray"}, false, "unknown option \"stray\"", nullptr},
  };
  for (auto& c : cases) {
    std::string joined;
    for (auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    Argv argv(c.args);
    // A fresh set of options for each row, so that a value parsed in one row cannot satisfy the
    // checks of the next.
    AppOptions o;
    std::string error;
    bool ok = parseAppOptions(argv.argc(), argv.argv(), o, error);
    EXPECT_EQ(ok, c.ok) << error;
    if (c.ok && c.check) c.check(o);
    if (!c.ok) {
      EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
    }
  }
}

TEST(SdlAppOptions, HelpIsNotAnError) {
  Argv argv({"--help"});
  AppOptions o;
  std::string text;
  // Help returns false just as a mistake does, and the usage text comes back in the same string as
  // an error would. The caller has to look at o.help to tell the two apart.
  EXPECT_FALSE(parseAppOptions(argv.argc(), argv.argv(), o, text));
  EXPECT_TRUE(o.help);
  EXPECT_NE(text.find("--screenshot FILE"), std::string::npos);
}

TEST(SdlAppOptions, DataFolderFollowsTheDesktopConvention) {
  {
    EnvVar xdg("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(defaultDataDir(), "/srv/data/qingluo");
  }
  {
    // A relative path is passed over as if the variable were unset, and the folder is built from
    // HOME instead.
    EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
    EnvVar home("HOME", "/home/player");
    EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/qingluo");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    // HOME is fixed too, otherwise the expected path would depend on who runs the test.
    EnvVar home("HOME", "/home/player");
    EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/qingluo");
  }
}

TEST(SdlAppOptions, WindowKeepsTheScreenRatioOnADesktop) {
  struct Case {
    int w, h, ww, wh;
  };
  // The window fits within 1600 by 900 and is not enlarged. 640x960 shrinks by 900/960 to 600x900;
  // 3000x1000 is limited by its width, and 1000 * 1600 / 3000 is 533 after rounding; 320x480 fits
  // already and stays as it is.
  for (auto c : {Case{640, 960, 600, 900}, Case{1080, 2160, 450, 900}, Case{1536, 2048, 675, 900},
                 Case{320, 480, 320, 480}, Case{3000, 1000, 1600, 533}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto [ww, wh] = windowSizeFor(c.w, c.h);
    EXPECT_EQ(ww, c.ww);
    EXPECT_EQ(wh, c.wh);
  }
}

// ---------------- the loop, headless ----------------

class SdlAppLoop : public testing_support::HarnessTest {
 protected:
  // runLoop leaves the real font's measurer in place after it returns. Clearing it here keeps it
  // from changing text widths in the tests that follow.
  void TearDown() override { setTextMeasurer(nullptr); }

  // SDL copies the event into its queue, so a local one will do. A result of 1 means queued; 0
  // means an event filter dropped it.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position has to be written through the member that belongs to
    // the event's type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  }
  static void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  static void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    push(e);
  }
  static void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed array. snprintf cuts longer text to fit and still ends it with
    // a zero byte.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    push(e);
  }
};

TEST_F(SdlAppLoop, WindowInputReachesTheStageInDesignCoordinates) {
  AppOptions o;
  o.headless = true;
  o.quitAfter = 20;  // a bound only: the run ends by closing the window below
  o.screenW = 1080;
  o.screenH = 2160;  // fit scale 1.6875, design starts 270 px down
  std::vector<std::string> log, activity;
  std::shared_ptr<TextField> input;
  // Emptied before the run, so the shell found afterwards is the one the run put in, as the
  // dynamic_cast below checks.
  app.rt().shell.reset();  // the desktop shell, which turns text input on and off
  // The lambda builds the scene inside runLoop, once the stage can be used. It captures by
  // reference, so log, activity and input are declared outside and can still be read when the run
  // is over.
  int code = runLoop(o, [&] {
    Stage& st = app.stage();
    auto button = std::make_shared<Sprite>();
    button->graphics.beginFill(0xC8872E);
    button->graphics.drawRect(0, 0, 100, 100);
    button->x = 270;
    button->y = 430;  // design 270..370 x 430..530
    button->addEventListener(MouseEvent::CLICK, [&](Event& ev) {
      auto& me = static_cast<MouseEvent&>(ev);
      // Dividing by the fit scale can leave a tiny fraction, which numText would print.
      log.push_back("click " + numText(std::round(me.stageX)) + "," + numText(std::round(me.stageY)));
    });
    st.addChild(button);
    input = std::make_shared<TextField>();
    input->type = "input";
    input->x = 0;
    input->y = 0;
    input->setWidth(200);
    input->setHeight(50);
    st.addChild(input);
    st.addEventListener(KeyboardEvent::KEY_DOWN,
                        [&](Event& ev) { log.push_back("key " + std::to_string(static_cast<KeyboardEvent&>(ev).keyCode)); });
    // Foreground changes are told at once, input at the next frame: they are logged apart.
    st.addEventListener(Event::DEACTIVATE, [&](Event&) { activity.push_back("background"); });
    st.addEventListener(Event::ACTIVATE, [&](Event&) { activity.push_back("foreground"); });

    // Width fits first: 1080 / 640 = 1.6875. The design is then 1620 px high, leaving 540 px, half
    // of it above. So x is 540 / 1.6875 = 320 and y is (1080 - 270) / 1.6875 = 480, inside the
    // button.
    mouse(SDL_MOUSEBUTTONDOWN, 540, 1080);  // design (320, 480)
    mouse(SDL_MOUSEBUTTONUP, 540, 1080);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 300);  // the input field at design (29.6, 17.8)
    mouse(SDL_MOUSEBUTTONUP, 50, 300);
    // Typing once the tap has raised the keyboard (text input is off until then).
    setTimeout(
        [] {
          text("你好");
          key(SDLK_BACKSPACE);
          text("们");
          key(SDLK_ESCAPE);
          key(SDLK_RETURN);
          window(SDL_WINDOWEVENT_FOCUS_LOST);
          window(SDL_WINDOWEVENT_MINIMIZED);  // already in the background: no second notice
          window(SDL_WINDOWEVENT_RESTORED);
          // Queued behind all of the above, so everything is delivered before the run ends.
          setTimeout([] {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
          }, 100);
        },
        150);
  });
  EXPECT_EQ(code, 0);
  // Backspace is not in the log, because the field being typed into used it; Escape and Return
  // reach the stage's listener.
  EXPECT_EQ(log, (std::vector<std::string>{"click 320,480", "key 27", "key 13"}));
  // Losing focus gives the first notice, restoring the second, and closing the window the last.
  EXPECT_EQ(activity, (std::vector<std::string>{"background", "foreground", "background"}));
  // Backspace took away the whole character 好, not just the last of its UTF-8 bytes, before 们 was
  // added.
  EXPECT_EQ(input->text(), "你们");
  auto* shell = dynamic_cast<sdl::SdlShell*>(app.rt().shell.get());
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->keyboardShown()) << "tapping the input field asks for the keyboard";
  // The close is queued by a 100 ms timer set from a 150 ms one, so the clock must have passed
  // 250. Staying under 20000 shows that the close ended the run and not quitAfter.
  EXPECT_GE(app.rt().now(), 250);
  EXPECT_LT(app.rt().now(), 20000);
  EXPECT_GT(app.rt().frameCount(), 5u);
}

TEST_F(SdlAppLoop, ClosingTheWindowEndsTheRunInTheBackground) {
  AppOptions o;
  o.headless = true;
  o.quitAfter = 30;
  std::vector<std::string> log;
  int code = runLoop(o, [&] {
    // The comparison is a bool, written as 1 once the clock has moved. The exact time varies from
    // run to run, so only this much is logged.
    app.stage().addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("background@" + numText(app.rt().now() > 0)); });
    setTimeout([] {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }, 100);
  });
  EXPECT_EQ(code, 0);
  // The close comes at about 100 ms and the bound is 30 s, so 5 s leaves a slow machine plenty of
  // room and still tells the two apart.
  EXPECT_LT(app.rt().now(), 5000) << "the run went on after the window closed";
  EXPECT_EQ(log, (std::vector<std::string>{"background@1"}));
}

TEST_F(SdlAppLoop, HeadlessRunSavesTheStageAsAPicture) {
  // The process id keeps test programs running at the same time from writing over each other's
  // picture.
  std::string path = (std::filesystem::temp_directory_path() / ("ql_shot_" + std::to_string(getpid()) + ".png")).string();
  AppOptions o;
  o.headless = true;
  o.quitAfter = 0.1;
  o.screenW = 720;
  o.screenH = 1280;
  o.screenshot = path;
  int code = runLoop(o, [&] {
    auto bg = std::make_shared<Shape>();
    bg->graphics.beginFill(0x00FF00);
    bg->graphics.drawRect(0, 0, 640, 960);
    app.stage().addChild(bg);
    auto label = std::make_shared<TextField>();
    label->setAutoSize("left");
    label->setText("截图");
    app.stage().addChild(label);
  });
  ASSERT_EQ(code, 0);
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  // The picture has the size of the screen asked for, not the 640 by 960 of the design.
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  SDL_FreeSurface(s);
  std::filesystem::remove(path);
  // The real font's metrics were put in place for the run.
  EXPECT_GT(textMeasurer().width("截图", 20, false), 0);
}

// Without a GPU (here SDL's dummy display) a window's own buffer gets only the changed
// rectangles; after changes it must still show what a whole drawing of the stage shows.
TEST_F(SdlAppLoop, AWindowWithoutAGpuShowsTheStageAfterChanges) {
  AppOptions o;
  o.headless = false;
  // Must outlast the last comparison, which is scheduled at 800 ms.
  o.quitAfter = 1.2;
  o.screenW = 640;
  o.screenH = 960;
  std::shared_ptr<Shape> box;
  std::shared_ptr<TextField> label;
  std::vector<std::string> faults;
  int compared = 0;
  auto compare = [&] {
    SDL_Window* window = nullptr;
    // runLoop does not hand out its window, so it is looked up by id. SDL counts ids up from 1,
    // and the search goes on past those of windows that earlier tests have closed.
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    // Leaves without raising compared, so the count checked at the end fails as well.
    if (!shown) return faults.push_back("no window surface");
    // The reference has its own surface and picture cache and is drawn whole, so it cannot inherit
    // a stale pixel from the window.
    sdl::Offscreen whole(shown->w, shown->h, sdl_support::sharedFonts(), std::make_shared<sdl::PictureCache>(QL_RESOURCE_DIR));
    whole.renderer().drawStage(app.stage());
    whole.finish();
    SDL_LockSurface(shown);
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) {
        Uint8 r, g, b;
        // Rows are stepped by pitch, since they may be padded, and pixels by 4 bytes. SDL_GetRGB
        // sorts out the window's channel order; the top byte is left out of the comparison.
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const char*>(shown->pixels) + y * shown->pitch + x * 4),
                   shown->format, &r, &g, &b);
        wrong += ((Uint32{r} << 16) | (Uint32{g} << 8) | b) != (whole.pixel(x, y) & 0xFFFFFF);
      }
    SDL_UnlockSurface(shown);
    if (wrong) faults.push_back(std::to_string(wrong) + " pixels differ after step " + std::to_string(compared));
    ++compared;
  };
  int code = runLoop(o, [&] {
    auto bg = std::make_shared<Shape>();
    // A backdrop over the top half only: below it the stage is bare, and a box leaving
    // there must leave nothing behind.
    bg->graphics.beginFill(0x2266AA);
    bg->graphics.drawRect(0, 0, 640, 400);
    app.stage().addChild(bg);
    box = std::make_shared<Shape>();
    box->graphics.beginFill(0xFFCC00);
    box->graphics.drawRect(0, 0, 90, 90);
    box->y = 600;
    app.stage().addChild(box);
    label = std::make_shared<TextField>();
    label->setAutoSize("left");
    label->y = 500;
    label->setText("青萝 0");
    app.stage().addChild(label);
    // Changes at 300 and 600 ms are each compared 200 ms later, which gives the loop time to draw
    // frames in between. The comparison at 200 ms covers the first drawing.
    app.rt().schedule(200, compare);
    // The box goes from the bare lower half onto the backdrop, so both the place it leaves and the
    // place it enters need repainting.
    app.rt().schedule(300, [&] { box->x = 300, box->y = 200; });
    app.rt().schedule(500, compare);
    // The text gets longer and its field wider in the same frame that hides the box, so the
    // repaint must cover more than the field's old area.
    app.rt().schedule(600, [&] { label->setText("青萝 12"), box->visible = false; });
    app.rt().schedule(800, compare);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(compared, 3);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(SdlAppLoop, UnwritableScreenshotIsReportedInTheExitCode) {
  AppOptions o;
  o.headless = true;
  o.quitAfter = 0.05;
  o.screenshot = "/nonexistent-folder/shot.png";
  testing::internal::CaptureStderr();
  // The scene is empty; the run itself goes well and only saving the picture fails, as the folder
  // does not exist.
  int code = runLoop(o, [] {});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("/nonexistent-folder/shot.png"), std::string::npos) << err;
}

TEST_F(SdlAppLoop, TouchesActAsOneFingerOnTheScreen) {
  AppOptions o;
  o.headless = true;
  o.quitAfter = 0.2;
  std::vector<std::string> log;
  runLoop(o, [&] {
    app.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& ev) {
      auto& me = static_cast<MouseEvent&>(ev);
      log.push_back("down " + numText(me.stageX) + "," + numText(me.stageY));
    });
    app.stage().addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { log.push_back("up"); });
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
      SDL_Event e{};
      e.type = type;
      e.tfinger.fingerId = id;
      e.tfinger.x = x;
      e.tfinger.y = y;
      SDL_PushEvent(&e);
    };
    // SDL gives finger positions as fractions of the window. On the default 640 by 960 screen, 0.5
    // and 0.25 become 320 and 240.
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);  // a second finger is ignored
    finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 1, 0.5f, 0.25f);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"down 320,240", "up"}));
}
