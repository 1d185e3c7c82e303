// The stand-in game server, exercised over real loopback HTTP.

#include "devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ql::devserver::DevServer;

// Gives each test a temporary root with config and commands folders, and a real server with an
// HTTP client on top. SetUp() starts nothing, so a test can lay out its samples first; files
// written after startServer() show what the server picks up while running.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ql-devserver-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the string itself, so root_ can be set only after it
        // succeeds.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "config");
        fs::create_directories(root_ / "commands");
    }
    void TearDown() override {
        // The server goes first, so that nothing is still serving or logging under the directory
        // when it is deleted.
        server_.reset();
        fs::remove_all(root_);
    }

    void write(const std::string& relative, const std::string& bytes) {
        // Binary mode keeps line endings as given, which the byte-for-byte comparisons depend on.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    fs::path logPath() const { return root_ / "requests.log"; }

    void startServer() {
        server_ = std::make_unique<DevServer>(root_, logPath());
        // Port 0 lets the system choose, so the client can be built only after start(), when
        // port() knows the real number.
        server_->start(0);
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_connection_timeout(2);
        client_->set_read_timeout(5);
    }

    httplib::Result get(const std::string& target) { return client_->Get(target.c_str()); }
    // The target may carry a query of its own; body holds the form fields, already percent-encoded
    // by the caller.
    httplib::Result postForm(const std::string& target, const std::string& body) {
        return client_->Post(target.c_str(), body, "application/x-www-form-urlencoded");
    }

    json manifest() {
        auto res = get("/Config?name=version");
        // The fatal ASSERT macros need a function returning void, so a helper that returns a value
        // has to use EXPECT.
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        return json::parse(res->body);
    }

    std::vector<json> logLines() {
        std::ifstream in(logPath());
        std::vector<json> lines;
        // Each line must be a complete JSON value by itself; a torn or malformed one makes parse
        // throw and fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    fs::path root_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

// Values are compared as dumped JSON, so the number 7 and the string "7" stay different. A key
// that is not listed gives nullopt.
std::optional<std::string> versionOf(const json& manifest, const std::string& key) {
    for (const json& row : manifest)
        if (row.at("key") == key) return row.at("value").dump();
    return std::nullopt;
}

TEST_F(DevServerTest, ManifestListsTablesByNameWithContentVersions) {
    write("config/skill.json", R"([{"id":1}])");
    write("config/item.json", R"([{"id":2}])");
    write("config/dress.json", R"([{"id":1}])");  // same text as skill
    write("config/_notes.json", "[]");           // control files are not tables
    write("config/readme.txt", "not a table");
    startServer();

    json first = manifest();
    // Five files were written, but _notes.json and readme.txt do not count. The rows come sorted
    // by name, although the files were written in another order.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]["key"], "dress");
    EXPECT_EQ(first[1]["key"], "item");
    EXPECT_EQ(first[2]["key"], "skill");
    for (const json& row : first) {
        ASSERT_TRUE(row["value"].is_string());
        EXPECT_FALSE(row["value"].get<std::string>().empty());
        EXPECT_LE(row["value"].get<std::string>().size(), 16u);
    }
    // Two missing rows would also compare equal as nullopt; the key checks above rule that out.
    EXPECT_EQ(versionOf(first, "dress"), versionOf(first, "skill"));
    EXPECT_NE(versionOf(first, "item"), versionOf(first, "skill"));
    EXPECT_EQ(manifest(), first) << "versions must be stable between requests";

    // Editing one table changes only its version, without a restart.
    write("config/item.json", R"([{"id":3}])");
    json second = manifest();
    EXPECT_NE(versionOf(second, "item"), versionOf(first, "item"));
    EXPECT_EQ(versionOf(second, "skill"), versionOf(first, "skill"));
    EXPECT_EQ(versionOf(second, "dress"), versionOf(first, "dress"));

    // A second server over the same files agrees on every version.
    DevServer other(root_);
    // This server has seen no earlier request and no edit, so equal versions must come from the
    // files' contents and not from a counter or a start time.
    httplib::Client otherClient("127.0.0.1", other.start(0));
    auto res = otherClient.Get("/Config?name=version");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body), second);
}

TEST_F(DevServerTest, ExplicitManifestSetsOrderAndVersions) {
    write("config/zeta.json", "[1]");
    write("config/alpha.json", "[2]");
    write("config/beta.json", "[3]");
    startServer();
    // Taken before _manifest.json exists, this is the version worked out from the content, kept to
    // compare with the entry that gives no value.
    const auto derived = versionOf(manifest(), "alpha");

    write("config/_manifest.json",
          R"([{"key":"zeta","value":7},{"key":"alpha"},42,"beta",{"key":"gone","value":"v9"}])");
    json listed = manifest();
    // Five entries give four rows: 42 is neither an object nor a name and is dropped, while the
    // bare string "beta" counts as a key. The order is the manifest's, not the alphabet's.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], json({{"key", "zeta"}, {"value", 7}}));
    EXPECT_EQ(listed[1]["key"], "alpha");
    EXPECT_EQ(versionOf(listed, "alpha"), derived) << "an entry without a value gets the content version";
    EXPECT_EQ(listed[2]["key"], "beta");
    // An entry is listed with its own value even when no table file stands behind it; asking for
    // that table still gives 404.
    EXPECT_EQ(listed[3], json({{"key", "gone"}, {"value", "v9"}}));
    EXPECT_EQ(get("/Config?name=gone")->status, 404);

    // A broken manifest must fail the request rather than list nothing.
    write("config/_manifest.json", R"([{"key":"zeta")");
    // The status changes without a restart, so the manifest is read again for the request.
    EXPECT_EQ(get("/Config?name=version")->status, 500);
}

TEST_F(DevServerTest, TableIsServedByteForByte) {
    // Carriage returns, uneven spacing and 1.50 would not survive parsing and writing out again
    // (the number would become 1.5), so equality shows that the file is passed through as it is.
    const std::string bytes = "[\r\n  {\"id\": 1, \"name\": \"青萝山\", \"x\": 1.50}\r\n]";  // no final newline
    write("config/server_list.json", bytes);
    startServer();
    auto res = get("/Config?name=server_list");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, bytes);
}

TEST_F(DevServerTest, UnknownOrUnsafeTableNamesAre404) {
    write("config/item.json", "[]");
    // Real files stand where _manifest and the two names with ".." would lead. Their 404 therefore
    // comes from the name being refused and not from an absent file.
    write("config/_manifest.json", R"(["item"])");
    write("commands/UserInfo.json", R"({"code":0,"msg":"","data":{}})");
    write("Env.json", "{}");
    startServer();
    const std::vector<std::string> names = {
        "nosuch", "", "_manifest", "..%2Fcommands%2FUserInfo", "..%2FEnv", "item.json", "config%2Fitem",
    };
    for (const std::string& name : names) {
        auto res = get("/Config?name=" + name);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 404) << name;
    }
    // Leaving the parameter out altogether is treated like the empty name in the list.
    EXPECT_EQ(get("/Config")->status, 404);
}

TEST_F(DevServerTest, CommandRepliesAndRefusals) {
    // The space after the comma and the final newline are deliberate: the exact comparison fails
    // if the reply is parsed and written out again.
    const std::string single = "{\"code\":0,\"msg\":\"\",\"data\":{\"coin\":12, \"name\":\"小侠\"}}\n";
    write("commands/UserInfo.json", single);
    write("commands/Broken.json", R"({"code":0,"data":)");
    write("commands/Empty.json", R"({"sequence":[]})");
    write("commands/Refused.json", R"({"code":1,"msg":"err_coin","data":{}})");
    startServer();

    struct Case {
        std::string command;
        std::optional<std::string> exactBody;  // else a refusal whose msg contains `msgPart`
        std::string msgPart;
    };
    // A sample that is itself a refusal is passed on untouched. The server writes its own refusal
    // when the file is missing, unparsable or holds an empty sequence, and names the command or
    // file. The last case shows the command name already percent-decoded.
    const std::vector<Case> cases = {
        {"UserInfo", single, ""},
        {"Refused", R"({"code":1,"msg":"err_coin","data":{}})", ""},
        {"NoSample", std::nullopt, "没有该命令的示例回复：NoSample"},
        {"Broken", std::nullopt, "commands/Broken.json"},
        {"Empty", std::nullopt, "commands/Empty.json"},
        {"..%2FEnv", std::nullopt, "没有该命令的示例回复：../Env"},
    };
    for (const Case& c : cases) {
        // The query ends in an open "&", so the GET variant can append the form fields to it
        // directly, while POST sends the same fields as its body.
        const std::string target = "/" + c.command + "?timestamp=1700000000000&";
        for (bool usePost : {true, false}) {
            SCOPED_TRACE(c.command + (usePost ? " POST" : " GET"));
            auto res = usePost ? postForm(target, "token=t&version=3.1.0") : get(target + "token=t&version=3.1.0");
            ASSERT_TRUE(res);
            // Refusals also arrive with status 200; only the code inside the JSON tells them
            // apart.
            EXPECT_EQ(res->status, 200);
            if (c.exactBody) {
                EXPECT_EQ(res->body, *c.exactBody);
                // Sample replies are finished here; the checks below hold for refusals the server
                // words itself.
                continue;
            }
            json reply = json::parse(res->body);
            EXPECT_EQ(reply["code"], 1);
            EXPECT_NE(reply["msg"].get<std::string>().find(c.msgPart), std::string::npos) << reply["msg"];
            EXPECT_EQ(reply["data"], json::object());
        }
    }
}

TEST_F(DevServerTest, SequenceIsServedInTurnThenRepeatsLast) {
    write("commands/UserEvent.json",
          R"({"sequence":[{"code":0,"msg":"","data":{"n":1}},{"code":0,"msg":"","data":{"n":2}},)"
          R"({"code":1,"msg":"err token","data":{}}]})");
    write("commands/FindFragment.json", R"({"sequence":[{"code":0,"msg":"","data":{"f":"a"}},{"code":0,"msg":"","data":{"f":"b"}}]})");
    startServer();

    // Sends a form POST and returns the parsed reply, so each call moves that command's sequence
    // one place on.
    auto send = [&](const std::string& command) {
        auto res = postForm("/" + command + "?timestamp=1&", "token=t&version=3.1.0");
        EXPECT_TRUE(res);
        return json::parse(res->body);
    };
    EXPECT_EQ(send("UserEvent")["data"]["n"], 1);
    EXPECT_EQ(send("FindFragment")["data"]["f"], "a");  // each command keeps its own place
    EXPECT_EQ(send("UserEvent")["data"]["n"], 2);
    // The third entry is the last of the sequence, so the next call gets it again rather than
    // going back to n = 1 or failing.
    EXPECT_EQ(send("UserEvent")["msg"], "err token");
    EXPECT_EQ(send("UserEvent")["msg"], "err token");
    EXPECT_EQ(send("FindFragment")["data"]["f"], "b");
    EXPECT_EQ(send("FindFragment")["data"]["f"], "b");
}

TEST_F(DevServerTest, AReplyPickedByAFormFieldFollowsItsValue) {
    write("commands/EventLog.json",
          R"({"byField":"page","replies":{"1":{"code":0,"msg":"","data":{"p":1}},"2":{"code":0,"msg":"","data":{"p":2}},)"
          R"("*":{"code":0,"msg":"","data":{"p":"rest"}}}})");
    // This sample has no "*" entry, so a value it does not list is refused, and the refusal names
    // field and value, as in avt_id=8.
    write("commands/AvtProgress.json", R"({"byField":"avt_id","replies":{"7":{"code":0,"msg":"","data":{"cur":3}}}})");
    // The replies are an array where the other samples have an object keyed by value; the refusal
    // names the file so that its writer can find it.
    write("commands/AchieveUse.json", R"({"byField":"avt_id","replies":[]})");
    startServer();

    auto send = [&](const std::string& command, const std::string& form) {
        auto res = postForm("/" + command + "?timestamp=1&", "token=t&version=3.1.0&" + form);
        EXPECT_TRUE(res);
        return res ? json::parse(res->body) : json();
    };
    // Back and forth: the value picks the reply every time, with no counter.
    EXPECT_EQ(send("EventLog", "page=2&size=5")["data"]["p"], 2);
    EXPECT_EQ(send("EventLog", "page=1&size=5")["data"]["p"], 1);
    // Page 9 has no reply of its own and falls to the "*" entry.
    EXPECT_EQ(send("EventLog", "page=9&size=5")["data"]["p"], "rest");
    EXPECT_EQ(send("EventLog", "size=5")["data"]["p"], "rest") << "no such field: the fallback";
    EXPECT_EQ(send("EventLog", "page=2&size=5")["data"]["p"], 2);

    EXPECT_EQ(send("AvtProgress", "avt_id=7")["data"]["cur"], 3);
    json none = send("AvtProgress", "avt_id=8");
    EXPECT_EQ(none["code"], 1);
    EXPECT_NE(none["msg"].get<std::string>().find("avt_id=8"), std::string::npos) << none["msg"];
    json bad = send("AchieveUse", "avt_id=1");
    EXPECT_EQ(bad["code"], 1);
    EXPECT_NE(bad["msg"].get<std::string>().find("AchieveUse.json"), std::string::npos) << bad["msg"];
}

TEST_F(DevServerTest, EnvIsServedAsIs) {
    startServer();
    EXPECT_EQ(get("/Env?date=201907012&version=3.1.0")->body, "{}") << "no sample means up to date";

    const std::string bytes = "{\"error\": \"continue\", \"env\": \"test\"}\n";
    // Written while the server runs: the next request must already get the file in place of the
    // "{}" above.
    write("Env.json", bytes);
    // The client's resend appends the timestamp to the already-open query.
    for (const std::string target : {"/Env?date=201907012&version=3.1.0", "/Env?&timestamp=1700000000000&"}) {
        auto res = get(target);
        ASSERT_TRUE(res) << target;
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, bytes) << target;
    }
    // The POST form of the call gets the same bytes; its version travels in the body and does not
    // affect the answer.
    EXPECT_EQ(postForm("/Env?&timestamp=1&", "version=3.1.0")->body, bytes);
}

TEST_F(DevServerTest, LogRecordsEachRequestWithTokenMasked) {
    write("commands/UserInfo.json", R"({"code":0,"msg":"","data":{}})");
    startServer();

    // The note's value is an encoded "&token=x", which must stay one field.
    ASSERT_TRUE(postForm("/UserInfo?timestamp=1700000000000&",
                         "token=s3cr3t-form&version=3.1.0&note=a%26token%3Dx&name=%E9%9D%92+%E8%90%9D"
                         "&pass=p4ss&code=123456&mobile=13800138000&email=a%40b.cn"));
    // A token in the query must be masked just like one in a form.
    ASSERT_TRUE(get("/Config?name=version&token=s3cr3t-query"));
    // There is no sample for this path, yet the request has to be logged. The repeated key becomes
    // an array with both of its values masked.
    ASSERT_TRUE(get("/Missing?token=s3cr3t-get&token=s3cr3t-again"));

    // Read at once: every line must be flushed before its reply goes out.
    const std::vector<json> lines = logLines();
    ASSERT_EQ(lines.size(), 3u);
    // Fields are split before they are decoded, so a%26token%3Dx stays one value, "a&token=x", and
    // is not masked as a token. A plus sign becomes a space, and the open "&" at the end of the
    // query adds no empty field.
    EXPECT_EQ(lines[0], json({{"method", "POST"},
                              {"path", "/UserInfo"},
                              {"query", {{"timestamp", "1700000000000"}}},
                              {"form", {{"token", "<token>"}, {"version", "3.1.0"}, {"note", "a&token=x"}, {"name", "青 萝"},
                                        {"pass", "<pass>"}, {"code", "<code>"}, {"mobile", "<mobile>"},
                                        {"email", "<email>"}}}}));
    EXPECT_EQ(lines[1]["method"], "GET");
    EXPECT_EQ(lines[1]["path"], "/Config");
    EXPECT_EQ(lines[1]["query"], json({{"name", "version"}, {"token", "<token>"}}));
    EXPECT_EQ(lines[1]["form"], json::object());
    EXPECT_EQ(lines[2]["query"]["token"], json({"<token>", "<token>"}));

    std::ifstream in(logPath());
    std::stringstream all;
    all << in.rdbuf();
    // Searching the raw text catches a leak wherever it sits in a line. The tokens sent all begin
    // with s3cr3t, so this one search covers them.
    EXPECT_EQ(all.str().find("s3cr3t"), std::string::npos);
    EXPECT_EQ(all.str().find("13800138000"), std::string::npos);
}

TEST_F(DevServerTest, TheAccountMadeInTheRunAnswersTheSnapshotAndPollsAcrossRestarts) {
    // The sample family has two children, with number 2 as current and master. The account made
    // below must shrink that to one child while keeping fields it does not set, such as lv.
    write("commands/UserInfo.json",
          R"({"code":0,"msg":"","data":{"info":{"curBaby":2,"babysNum":2,"masterBaby":2,"psex":1,"familyName":"萧氏",)"
          R"("playerInfo":{"nickname":"萧紫烟","sex":2,"coin":10},"playerItems":[{"id":1101,"num":2}],)"
          R"("babysInfo":{"1":{"nickname":"萧青萝","sex":1,"lv":6},"2":{"nickname":"萧紫烟","sex":2,"lv":3}}}}})");
    write("commands/UserEvent.json",
          R"({"code":0,"msg":"","data":{"info":{"babysInfo":{"1":{"nickname":"萧青萝","sex":1,"state":2},"2":{"nickname":"萧紫烟"}}}}})");
    write("commands/UserCreate.json", R"({"code":0,"msg":"","data":{"uid":"7"}})");
    write("commands/SelectHeirloom.json", R"({"code":0,"msg":"","data":{}})");
    const fs::path accountFile = root_ / "account.json";
    // The empty path takes the place of the log file, and the third argument is the file that
    // carries the account from one server to the next.
    server_ = std::make_unique<DevServer>(root_, fs::path(), accountFile);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->start(0));
    // Looks up client_ at each call, so the lambda keeps working after the server and client are
    // replaced below.
    auto info = [&] { return json::parse(postForm("/UserInfo", "token=t")->body)["data"]["info"]; };

    // Before an account is made the sample family answers.
    EXPECT_EQ(info()["babysNum"], 2);

    ASSERT_TRUE(postForm("/UserCreate", "token=t&sex=2&psex=2&name=%E6%9E%97%E5%B0%8F%E6%9C%88&yqid="));
    ASSERT_TRUE(postForm("/SelectHeirloom", "token=t&id=3"));
    // The first pass checks the server that took the account, the second a new one that knows it
    // only from the file.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        json snapshot = info();
        // Child 1 takes the new name and sex but keeps the sample's lv of 6; child 2 is gone, so
        // the counts and indices below all become 1.
        EXPECT_EQ(snapshot["babysInfo"], json({{"1", {{"nickname", "林小月"}, {"sex", 2}, {"lv", 6}}}}));
        EXPECT_EQ(snapshot["babysNum"], 1);
        EXPECT_EQ(snapshot["curBaby"], 1);
        EXPECT_EQ(snapshot["masterBaby"], 1);
        EXPECT_EQ(snapshot["psex"], 2);
        // The family name is the first character of the new name followed by 氏.
        EXPECT_EQ(snapshot["familyName"], "林氏");
        EXPECT_EQ(snapshot["playerInfo"]["nickname"], "林小月");
        EXPECT_EQ(snapshot["playerInfo"]["sex"], 2);
        // Item 5049 is not in the sample: it comes from the two calls that made the account and is
        // added behind the item already there. The second pass must still show it exactly once.
        EXPECT_EQ(snapshot["playerItems"], json::parse(R"([{"id":1101,"num":2},{"id":5049,"num":1}])"));
        json poll = json::parse(postForm("/UserEvent", "token=t")->body)["data"]["info"];
        // The poll's sample also lists two children. It is cut and renamed in the same way, and
        // its own state field stays.
        EXPECT_EQ(poll["babysInfo"], json({{"1", {{"nickname", "林小月"}, {"sex", 2}, {"state", 2}}}}));
        // A restarted server over the same account file remembers it.
        server_ = std::make_unique<DevServer>(root_, fs::path(), accountFile);
        // start(0) may pick another port, so the old client cannot be reused.
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->start(0));
    }

    // Without the file the account goes with the server.
    server_ = std::make_unique<DevServer>(root_);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->start(0));
    // With no account file given the sample's two children are back, even though account.json
    // still lies in the root.
    EXPECT_EQ(info()["babysNum"], 2);
}

TEST_F(DevServerTest, TheCoinFollowsTheSnapshotThePollsAndTheSweeps) {
    write("commands/UserInfo.json", R"({"code":0,"msg":"","data":{"info":{"playerInfo":{"coin":5000,"madeCoin":460}}}})");
    write("commands/UserEvent.json",
          R"({"sequence":[{"code":0,"msg":"","data":{"info":{"playerInfo":{"coin":5000,"madeCoin":460}}}},)"
          R"({"code":0,"msg":"","data":{"info":{"playerInfo":{"coin":5600,"madeCoin":460}}}}]})");
    // The sample's coin of 1 is far from the expected totals, so a reply passed through without
    // the running coin would show at once.
    write("commands/ReapCoin.json", R"({"code":0,"msg":"","data":{"playerInfo":{"modeCoin":0,"coin":1}}})");
    write("commands/GardenInit.json", R"({"code":0,"msg":"","data":{"coin":1,"farmland_num":3}})");
    startServer();
    auto coin = [&](const std::string& command, const std::string& form) {
        json data = json::parse(postForm("/" + command, "token=t" + form)->body)["data"];
        if (command == "GardenInit") return data["coin"];
        // The snapshot and the poll keep playerInfo under info, while ReapCoin has it directly in
        // data; the garden's coin was returned above.
        return (data.contains("info") ? data["info"] : data)["playerInfo"]["coin"];
    };
    struct Step {
        const char* command;
        const char* form;
        long long coin;
    };
    // The steps share one server and build on each other, so their order matters. 5000 + 300 gives
    // 5300; the first poll matches the snapshot and adds nothing; the second sample is 600 higher,
    // giving 5900; the sweep of 999 is cut to the madeCoin of 460, giving 6360.
    const Step steps[] = {
        {"UserInfo", "", 5000},
        {"ReapCoin", "&coin=300", 5300},    // swept coins are added
        {"UserEvent", "", 5300},            // a poll keeps them
        {"UserEvent", "", 5900},            // and adds what its sample gains
        {"ReapCoin", "&coin=999", 6360},    // no more than the tree holds
        {"GardenInit", "", 6360},           // the own garden tells the same coin
        {"GardenInit", "&f_uidk=2_1", 1},   // a friend's garden is the sample's
        {"UserInfo", "", 6360},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.command) + s.form);
        EXPECT_EQ(coin(s.command, s.form), s.coin);
    }
}

TEST_F(DevServerTest, StartAndStop) {
    startServer();
    // Read while the server is running, as the clash below needs a port that is really taken.
    const int port = server_->port();
    EXPECT_GT(port, 0);

    DevServer clash(root_);
    // Two different errors are kept apart: a port in use is a runtime_error, while starting a
    // server that is already running is a logic_error.
    EXPECT_THROW(clash.start(port), std::runtime_error);
    EXPECT_THROW(server_->start(0), std::logic_error);

    server_->stop();
    // The second stop() must do nothing, so callers need not track whether the server still runs.
    server_->stop();
    // The result holds no response at all here, because nothing listens on the port any more.
    EXPECT_FALSE(get("/Env"));

    DevServer quick(root_);  // stopping straight after starting must not hang
    quick.start(0);
    quick.stop();
}

}  // namespace
