#pragma once
// The table of the client's screens and dialogs: how to open each on a fresh client and
// how to close it by its own control. The registry test holds every entry to the
// lifetime checks at three screen sizes, and fails on a type made through
// rt::instanceOf that is neither in the table nor left out with a reason; the
// hostile-reply sweep opens each entry, taps every button and answers every request.
//
// The table is kept per subsystem: a new screen joins with one entry in its subsystem's
// file, support/screens/<Subsystem>.cpp (screenEntries() joins them).
#include <initializer_list>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "support/RecordingAppShell.h"

namespace testing_support {

// Drives a client on the harness: answers requests with the stand-in server's sample
// replies (or what `answerWith` gives instead), taps, lets time pass.
class ScreenDriver {
 public:
  explicit ScreenDriver(TestApp& app) : app(app) {}

  // The UI symbols, the three layers and a signed-in store with the sample snapshot.
  void signIn();
  // What a pending request gets: `answerWith`'s result, when it gives one (a reply, or
  // a failure of the transport when not ok), else the sample reply.
  std::function<std::optional<rt::HttpResult>(const ScriptedHttp::Pending&)> answerWith;
  // The stand-in server's answer: `replyOf` when it holds the command, else
  // commands/<Command>.json (a sequence gives its next reply, the last repeating),
  // Env.json for the version check, config/ for the tables.
  std::string sampleReply(const ScriptedHttp::Pending& p);
  // Replies that a walk needs other than the samples (a sign-in to a server without a role).
  std::map<std::string, std::string> replyOf;
  // The table a configuration request asks for ("version" for the manifest).
  static std::string configTable(const ScriptedHttp::Pending& p);
  // Answers every pending request, one frame between answers, until none is left
  // (or `limit` answers were given: a client that asks again at once is not answered
  // for ever). Returns the number answered.
  int answerPending(int limit = 60);
  // The camp-war server's answer to a socket message: camp/<cmd>.json, one message, a
  // list of messages or a sequence of those (the last repeating); none without a file.
  std::vector<rt::Json> sampleCampReply(const std::string& cmd);
  // Accepts every socket connection asked for and answers what was sent on it.
  void answerSockets();
  // Answers a socket message on the connection itself instead of with its sample
  // replies, when it returns true (given the message's command and those replies).
  std::function<bool(ScriptedSockets::Conn&, const std::string& cmd, const std::vector<rt::Json>& replies)>
      answerFrameWith;
  // Lets `ms` pass in steps, answering what is asked meanwhile.
  void settle(double ms = 700);

  // Taps the object if it can be tapped (on the stage, shown, with an area, and what
  // the stage's hit testing finds there reaches it); no test failure when it cannot.
  // `transparent`: also when it is drawn fully transparent (a hit area), as the
  // runtime's hit testing allows.
  bool tryTap(rt::DisplayObject* obj, bool transparent = false);
  // Taps the object at the path of names `name` from `root`, or else the first descendant
  // of that name; a test failure when there is none or it cannot be tapped.
  bool tapNamed(rt::DisplayObject& root, const std::string& name);
  // Taps every button of the stage once, round after round while new ones appear
  // (controls named as closing come last in a round), answering and settling after
  // each; a button that left the screen and came back (a message box shown again) is
  // new again. Empty input fields are typed into first (fillFields). Returns the
  // number of taps; stops at `limit`, or once `enough` says so.
  int tapEverything(int limit = 120, const std::function<bool()>& enough = {});
  // Types into every empty input field on the screen what its name asks for: a phone
  // number, an SMS code, a password, an account, else a name of three characters.
  void fillFields();

  TestApp& app;
  // The app shell the screens reach while no main object is made (a walk that starts
  // the whole client has the main object's instead).
  RecordingAppShell appShell;
  std::map<std::string, size_t> answered;        // command -> answers given
  std::map<std::string, size_t> answeredFrames;  // socket message's command -> answers given

 private:
  std::map<std::string, size_t> served_;  // sample replies served, per command
};

struct ScreenEntry {
  std::string name;  // the type's name as rt::instanceTypes() records it
  // Opens the screen; returns its root (on the stage while open).
  std::function<rt::DisplayObject*(ScreenDriver&)> open;
  // Closes it by its own control. Unset for what lives for the whole run (the main object).
  std::function<void(ScreenDriver&, rt::DisplayObject&)> close;
  // The client is started by `open` itself rather than signed in beforehand.
  bool startsTheClient = false;
  // For the hostile-reply sweep: the taps of one walk, and the ctest cases its cases
  // are shared among (so that a screen that sends many commands runs in parallel).
  int sweepTaps = 60;
  int sweepShards = 1;
};

// The sample snapshot's pieces, items and their templates put in the store and the
// tables, as an account load leaves them (for the equipment screens).
void wearSamplePieces();
// Loads the stand-in server's configuration tables of these names into the configuration,
// and into their own members for the tables the client keeps apart (the registry's
// sign-in loads none).
void loadStandInTables(std::initializer_list<const char*> tables);
// The story campaign's chapters and cards from the stand-in tables, where the
// configuration loader keeps them, with the tables its cards and awards read.
void loadStoryTables();

// The first object named `name` in the tree under `root` (itself included).
rt::DisplayObject* findNamed(rt::DisplayObject& root, const std::string& name);

// The whole client started on a device that signed in before (`stored` merged into its
// record), through the libraries, the splash and the platform's sign-in, to the home.
rt::DisplayObject* startClient(ScreenDriver& d, const rt::Json& stored = rt::Json::object());

const std::vector<ScreenEntry>& screenEntries();
const ScreenEntry* findScreenEntry(const std::string& name);
// Types made through rt::instanceOf that are not screens, with the reason.
const std::map<std::string, std::string>& leftOutTypes();

}  // namespace testing_support
