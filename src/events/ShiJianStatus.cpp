/*
 * Maps the numeric status of an event record to the way it is shown and named. One constant table,
 * indexed by the code itself, holds card form, card kind, frame and history word; statusRow and
 * statusLabel both reach it through the bounds check in entryOf. A code outside 0 to 58 is not an
 * error: it gives the default outcome row and an empty word.
 */
#include "events/ShiJianStatus.h"

#include <array>

#include "events/ShiJianCardFrames.h"

namespace shijian {

namespace {

// One table row, filled by position, so the order of these fields must match the braces below. A
// row that leaves out the frame gets 0. A row's place in the table is its status code, so
// inserting one in the middle would shift the codes after it.
struct Entry {
  const char* label;
  CardForm form;
  int kind;
  int frame = 0;
};

constexpr CardForm O = CardForm::Outcome;
constexpr CardForm A = CardForm::Activity;

// Codes 0 to 58. A null label is a status whose word depends on the record.
constexpr std::array<Entry, 59> kTable = {{
    {"充值", O, kind::Outcome},                                  // 0
    {"游历", O, kind::Outcome},                                  // 1
    {"练功", O, kind::Outcome},                                  // 2
    {"许愿", O, kind::Outcome},                                  // 3
    {"拜访", O, kind::Outcome},                                  // 4
    {"琅邪榜", CardForm::ArenaRank, kind::ArenaRank},            // 5
    {"天机", O, kind::Outcome},                                  // 6
    {"切磋", O, kind::Outcome},                                  // 7
    {nullptr, O, kind::Outcome},                                 // 8 riddle answered or shared
    {"元宝消费", O, kind::Outcome},                              // 9
    {"探宝", O, kind::Outcome},                                  // 10
    {"打工", CardForm::TavernWork, kind::TavernWork},            // 11
    {"探险", O, kind::Outcome},                                  // 12
    {"邀请", CardForm::InviteFragment, kind::Outcome},           // 13
    {"邀请", O, kind::Outcome},                                  // 14
    {"摸金榜", CardForm::TombRank, kind::TombRank},              // 15
    {"礼品码", O, kind::Outcome},                                // 16
    {"炼化", O, kind::Outcome},                                  // 17
    {"奖励", O, kind::Outcome},                                  // 18
    {"成就", O, kind::Outcome},                                  // 19
    {"挑战守卫", O, kind::Outcome},                              // 20
    {"挂机", O, kind::Outcome},                                  // 21
    {"", O, kind::Outcome},                                      // 22
    {"世家竞技场", CardForm::ArenaRank, kind::FamilyArenaRank},  // 23
    {"洞天福地", A, kind::BlessedSpot, frame::BlessedSpot},      // 24
    {"装备排名", A, kind::Ranking, frame::EquipRanking},         // 25
    {"特技", O, kind::Outcome},                                  // 26
    {"", O, kind::Outcome},                                      // 27
    {"", O, kind::Outcome},                                      // 28
    {nullptr, A, kind::Outcome, frame::FragmentGift},            // 29 phone binding or invitation
    {nullptr, A, kind::Outcome, frame::FragmentGift},            // 30
    {"红包", O, kind::Outcome},                                  // 31
    {"红包", O, kind::Outcome},                                  // 32
    {"红包", O, kind::Outcome},                                  // 33
    {"阵营战", O, kind::Outcome},                                // 34
    {"世家矿山", CardForm::MineResult, kind::Ranking},           // 35
    {"挖矿", CardForm::MineResult, kind::Ranking},               // 36
    {"挖矿", O, kind::Outcome},                                  // 37
    {"挖矿", O, kind::Outcome},                                  // 38
    {"挖矿", CardForm::MineResult, kind::Ranking},               // 39
    {"领地", A, kind::Ranking, frame::ManorBounty},              // 40
    {"领地", A, kind::Ranking, frame::ManorExchange},            // 41
    {"领地", A, kind::Ranking, frame::ManorCapture},             // 42
    {"散功", O, kind::Outcome},                                  // 43
    {"", O, kind::Outcome},                                      // 44
    {"门派", A, kind::Ranking, frame::SectTask},                 // 45
    {"门派", A, kind::Ranking, frame::SectRanking},              // 46
    {"门派", A, kind::Ranking, frame::SectMeditation},           // 47
    {"门派", O, kind::Outcome},                                  // 48
    {"魔童降世", A, kind::Ranking, frame::WorldBoss},            // 49
    {"武林大会", A, kind::Ranking, frame::Tournament},           // 50
    {"武林大会", A, kind::Ranking, frame::TournamentBet},        // 51
    {"聚贤庄", O, kind::Outcome},                                // 52
    {"华山论剑", A, kind::Ranking, frame::Tournament},           // 53
    {"华山论剑", A, kind::Ranking, frame::TournamentBet},        // 54
    {"挖宝", O, kind::Outcome},                                  // 55
    {"我是药神", O, kind::Outcome},                              // 56
    {"我是药神", A, kind::Ranking, frame::EventRanking},         // 57
    {"血战凌云塔", A, kind::Ranking, frame::EventRanking},       // 58
}};

const Entry* entryOf(long long status) {
  // The sign is tested before the cast, since a negative code turned into size_t would become a
  // huge index. With 59 rows, 58 is the last code accepted and 59 gives nullptr.
  if (status < 0 || status >= static_cast<long long>(kTable.size())) return nullptr;
  return &kTable[static_cast<size_t>(status)];
}

}  // namespace

// Copies the row without its label. An unknown code such as 59 takes the defaults of StatusRow:
// the Outcome form, kind 1 and frame 0.
StatusRow statusRow(long long status) {
  const Entry* e = entryOf(status);
  if (!e) return {};
  return {e->form, e->kind, e->frame};
}

// Decided by the form, not the kind: status 13 has kind::Outcome but the InviteFragment form, so
// it counts as having its own card.
bool hasOwnCard(long long status) { return statusRow(status).form != CardForm::Outcome; }

// Visitor, Letters, Thanks and ArenaChallenge are left out and give false. A new kind whose close
// should take a queue step has to be added here as well as to the table.
bool isQueueKind(int k) {
  return k == kind::Outcome || k == kind::ArenaRank || k == kind::TavernWork || k == kind::TombRank ||
         k == kind::FamilyArenaRank || k == kind::BlessedSpot || k == kind::Ranking;
}

std::string statusLabel(const rt::Json& record) {
  long long status = rt::jint(record, "status");
  const Entry* e = entryOf(status);
  if (!e) return "";
  // An empty label is still a non-null pointer, so status 22 returns "" here. Only 8, 29 and 30
  // have a null label and go on to read the record's type.
  if (e->label) return e->label;
  if (status == 8) {
    // For status 8 the type is compared as a word, for 29 and 30 as a number.
    std::string type = rt::jstr(record, "type");
    return type == "share" || type == "answer" ? "答题" : "邀请";
  }
  // 29 and 30: a reward for binding a phone (type 0) or for an invitation.
  return rt::jint(record, "type") == 0 ? "绑定手机" : "邀请";
}

}  // namespace shijian
