/*
 * Holds the fixed Chinese text fragments of the hang narrations and the helpers that draw and
 * complete them. A narration takes fragments through `pick`; a fight line then goes through
 * `withArts`, which asks `martialArtName` for names out of the signed-in record and puts them in
 * with `replaceAll`. Every draw uses the runtime's random source, so the order of calls decides
 * which text a given random sequence yields.
 */
#include "utils/HangPhrases.h"

#include "core/SignedIn.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace HangPhrases {

// The last four entries open with 其 ("he"), so they read properly only once the hero has been
// mentioned. Like all the pools, this one is filled during static initialisation, so static
// initialisers in other source files must not read it.
const Pool txt_str_1 = {"突然间", "忽然", "冷不防", "说时迟那时快", "只听一声怪响", "其正在林间赶路", "其正在溪边饮马",
                        "其正在树下歇脚", "其正在低头寻路"};
// Each entry ends in 的, so a noun from `txt_str_3` can follow directly: "东边的" + "草丛".
const Pool txt_str_2 = {"东边的", "西边的", "前方的", "身后的", "左侧的", "不远处的"};
const Pool txt_str_3 = {"草丛", "乱石堆", "树林", "山洞"};
const Pool txt_str_4 = {"跳", "窜", "钻", "扑", "冲", "闪", "滚"};
const Pool txt_str_5_1 = {"獐头鼠目", "青面獠牙", "满脸横肉", "凶神恶煞", "贼眉鼠眼", "面目狰狞",
                          "尖嘴猴腮", "豹头环眼", "阴鸷狠毒", "歪瓜裂枣", "蓬头垢面", "面如锅底",
                          "目露凶光", "獠牙外翻", "奸诈阴险", "鹰鼻鹞眼", "一脸麻子", "刀疤满面"};
const Pool txt_str_5_2 = {"眉清目秀", "仪表堂堂", "英气逼人", "器宇轩昂", "相貌堂堂", "玉树临风",
                          "气宇不凡", "剑眉星目", "面如冠玉", "神采奕奕", "温文尔雅", "身材魁梧",
                          "浓眉大眼", "风度翩翩", "英姿飒爽", "慈眉善目", "目光如炬"};
const Pool txt_str_5_3 = {"凶猛异常", "獠牙森森", "体型硕大", "毛色发亮", "双目赤红", "利爪如钩", "皮糙肉厚",
                          "身形矫健", "鳞甲闪光", "气势汹汹", "威风凛凛", "长尾如鞭", "头生独角", "口吐白沫"};
// Each weapon carries its own measure word (一把, 一柄, 一根), so a line must not add another.
const Pool txt_str_6 = {"一把鬼头刀", "一柄长剑", "一根齐眉棍", "一对判官笔", "一杆红缨枪", "一把开山斧",
                        "一条九节鞭", "一对流星锤", "一柄折扇", "一把柳叶刀", "一支铁笛", "一根狼牙棒",
                        "一面铜锣", "一柄短匕", "一张铁胎弓", "一对峨眉刺", "一把铁算盘", "一根钓竿"};
// Each entry brings its own verb of speech, colon and both quotation marks; the surrounding line
// supplies just the speaker.
const Pool txt_str_10_1 = {"阴笑道:\"此路是我开,此树是我栽,要想过此路,留下买路财\"",
                           "狞笑道:\"小娃娃,把值钱的东西都交出来\"",
                           "怪叫道:\"今日撞上大爷,算你倒霉\"",
                           "冷笑道:\"识相的就乖乖束手就擒\"",
                           "喝道:\"哪里来的野娃娃,敢闯爷爷的地盘\"",
                           "舔了舔刀口道:\"好久没开荤了\"",
                           "嘿嘿笑道:\"细皮嫩肉的,正好带回去\"",
                           "大吼道:\"留下性命来\"",
                           "阴恻恻地道:\"你既来了,就别想走了\"",
                           "骂道:\"不长眼的东西,找死\""};
const Pool txt_str_10_2 = {"抱拳道:\"久仰大名,今日特来讨教\"",
                           "朗声道:\"少侠请留步,你我切磋几招如何\"",
                           "笑道:\"听闻少侠武艺高强,在下不才,愿领教高招\"",
                           "喝道:\"来者何人,报上名来\"",
                           "拱手道:\"江湖相逢,不如比试一番\"",
                           "正色道:\"此地不许外人擅入,请回吧\"",
                           "沉声道:\"先过了我这一关再说\"",
                           "拔剑道:\"请赐教\""};
// Three entries have no XXX, so the name may not appear at all.
const Pool txt_str_10_3 = {"在啃食野果,并未发现XXX",
                           "在溪边饮水,丝毫没有察觉XXX的到来",
                           "在树下打盹,鼾声如雷",
                           "在追逐一只野兔,离XXX越来越近",
                           "在舔舐伤口,警惕地望着XXX",
                           "在低吼着,朝XXX龇出獠牙",
                           "在刨土觅食",
                           "在嗅着XXX留下的气味",
                           "在石上晒太阳,懒洋洋地打量着XXX",
                           "在林间徘徊",
                           "在绕着陷阱打转,似乎闻到了XXX布下的诱饵"};
const Pool txt_str_11_1 = {"毫不畏惧,拔出兵刃迎了上去", "大喝一声,抢先出手", "不慌不忙地摆开架势",
                           "身形一闪,绕到对方身后", "二话不说,挥拳便上", "冷哼一声,纵身而起",
                           "屏息凝神,伺机而动", "哈哈一笑,飞身迎战"};
const Pool txt_str_11_2 = {"蹑手蹑脚", "悄无声息", "屏住呼吸", "猫着身子", "匍匐前进", "小心翼翼",
                           "手持绳网", "一跃而起", "疾步如飞", "迂回包抄", "声东击西", "不动声色"};
// Every entry has XXX1, and three also have XXX2. Substituting a bare "XXX" here would match
// inside both and leave a stray digit, so these lines need `withArts`.
const Pool txt_str_21 = {"使出一招XXX1,将对手打翻在地",
                         "以一招XXX1直取对方要害,对手应声倒地",
                         "一套XXX1使得行云流水,对手招架不住,落荒而逃",
                         "先以XXX2虚晃一招,随即一招XXX1正中对手胸口",
                         "使出XXX1,对手连退数步,跪地求饶",
                         "凭着一手XXX1与对手斗了三十回合,终于占得上风",
                         "以XXX2封住对手去路,再用XXX1将其击倒",
                         "一招XXX1打得对手晕头转向",
                         "施展XXX1,只三招便制住了对手",
                         "运起XXX1,对手被震得虎口发麻,兵刃脱手",
                         "一声长啸,XXX1如狂风骤雨般攻去,对手大败",
                         "左手XXX2,右手XXX1,对手顾此失彼,被一举击败",
                         "以XXX1后发制人,对手一个踉跄摔倒在地",
                         "将XXX1使到第九重,对手再无还手之力"};
// Entries end in 了 so that the loot can be appended as the object; a new entry must do the same.
const Pool txt_str_31_1 = {"在对手身上搜出了", "在草丛中捡到了", "在对手掉落的包袱里找到了", "从石缝里摸出了",
                           "在树洞里发现了", "从对手怀中取出了", "在地上拾起了"};
// These are complete statements, with no place for loot after them.
const Pool txt_str_31_2 = {"翻遍了对手全身,一无所获", "四处搜寻了一番,什么也没找到", "只找到几根枯草",
                           "在对手身上只搜出半个冷馒头", "仔细找了半天,空手而归", "只捡到一块破布",
                           "翻了个底朝天,连个铜板也没有"};
const Pool txt_str_31_3 = {"猎物落入陷阱,收获了", "趁猎物不备一网打尽,收获了", "循着血迹找到猎物巢穴,收获了",
                           "诱饵奏效,猎物乖乖就擒,收获了", "费尽周折终于降服猎物,收获了", "从猎物窝里翻出了"};
const Pool txt_str_31_4 = {"猎物挣脱陷阱,逃之夭夭", "猎物受惊,一溜烟跑得无影无踪", "猎物叼走诱饵,钻进密林不见了"};

const std::string& pick(const Pool& pool) {
  static const std::string none;
  // The result is a reference, so an empty pool needs a string that outlives the call.
  if (pool.empty()) return none;
  auto i = static_cast<size_t>(rt::Runtime::get().random() * static_cast<double>(pool.size()));
  // With 4 entries a draw of 0.5 gives index 2; a draw of 1 would give 4, one past the end, and is
  // held at 3.
  return pool[i < pool.size() ? i : pool.size() - 1];
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
  // again and the loop ends. An empty `from` would match at every position, hence the early
  // return.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string martialArtName() {
  const rt::Json& arts = rt::jarr(rt::jget(SignedIn::record(), "wuXue"));
  // Returns before the random source is touched, so a child without arts uses up no draw.
  if (arts.empty()) return kNoArt;
  auto i = static_cast<size_t>(rt::Runtime::get().random() * static_cast<double>(arts.size()));
  if (i >= arts.size()) i = arts.size() - 1;
  // The child's record supplies the id; the displayed name comes from the table.
  return rt::jstr(GameGlobals::getWuGongInfo(rt::jget(arts[i], "id")), "name");
}

std::string withArts(const std::string& line) {
  std::string out = line;
  // One draw serves all occurrences of a placeholder, so an art repeated in a line keeps its name.
  // The check comes first because the argument would otherwise be drawn even with nothing to
  // replace.
  if (out.find("XXX2") != std::string::npos) out = replaceAll(out, "XXX2", martialArtName());
  if (out.find("XXX1") != std::string::npos) out = replaceAll(out, "XXX1", martialArtName());
  return out;
}

}  // namespace HangPhrases
