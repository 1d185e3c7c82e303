#pragma once
// The commands the client's screens send: the command table, less the commands whose
// constants no code names, so that a command a new screen sends joins the checks on
// it (sample replies, hostile replies) by itself, whatever road it takes to the send.
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The source text of `path` (relative to the source tree) with its comments blanked,
// so that a command named in a comment is not taken for one sent.
std::string sourceWithoutComments(const std::string& path);

// The command table (HttpQQCommands::all) as the commands' paths ("UserInfo", "Env?").
std::set<std::string> tableCommands();

// The commands of the table the code can send: command path -> the files under src/
// that name its constant (HttpQQ::Name or HttpQQCommands::Name), however it reaches
// HttpQQ::toRequest (directly, through a conditional, a variable or a helper). A
// command whose constant no code names is sent by nothing (the developer console's few
// commands, typed as texts, are each named by the code that sends them too).
std::map<std::string, std::set<std::string>> sentCommands();

}  // namespace testing_support
