// The phrases with which result cards narrate a trip, the courtyard visitor's name and
// greeting, and the time texts. Each phrase follows the child's nickname; the card shows
// the amount or the thing in its own fields, except the martial-art phrases, which the
// art's name follows in quotation marks.
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/Runtime.h"
#include "utils/GameGlobals.h"
#include "utils/GameGlobalsInternal.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {

using Phrases = std::vector<std::string>;

// How a martial art or a book came into the child's hands on a trip; its name follows.
const Phrases xzb1 = {
    "在一座荒废古寺的佛像背后，翻出了一本",
    "救下一位身负重伤的老乞丐，老乞丐感激之下传授了",
    "在山崖下的石洞中，对着壁上刻痕参悟出了",
    "与一位隐居山林的老者对弈三局，赢得了",
    "大破一伙拦路的山贼，从贼窝里缴获了",
    "在集市的旧书摊前驻足良久，用几文钱淘到了",
    "夜宿客栈，与邻房的侠客把酒言欢，临别时得赠",
};

// How a book turned up on the way home; its name follows.
const Phrases xzb1_1 = {
    "在回家的路上，于路边草丛中捡到了",
    "归途中避雨于破庙，在神龛底下发现了",
    "回家途中遇见一位樵夫，樵夫送上了山中拾得的",
    "快到家门时，一阵风卷来几页泛黄的书纸，细看竟是",
};

// The region of a trip and what the child did there, by region id 1..11.
const Phrases xzb2 = {
    "来到江南水乡，泛舟湖上，结识了几位文人雅士，谈诗论剑好不快活。",
    "登上泰山之巅，看日出云海翻腾，胸中豪气顿生。",
    "随驼队穿越大漠戈壁，顶着风沙赶路，见识了塞外的苍茫。",
    "行走在蜀中险峻的栈道上，攀峰越岭，筋骨愈发结实。",
    "来到洛阳古城，在酒楼里听说书人讲了一下午的江湖轶事。",
    "深入苗疆密林，避开毒虫瘴气，采到了不少奇花异草。",
    "前往嵩山少林，在山门外旁观武僧晨练，若有所悟。",
    "来到东海之滨，跟着渔民出海打渔，学会了看风识浪。",
    "踏上昆仑雪山，冒着漫天风雪打坐修行，心志愈加坚定。",
    "来到京城，在校场看了一整天的武举比试，大开眼界。",
    "纵马塞北草原，与牧民们赛马射箭，结下了一段豪情。",
};

// A martial art rose a level.
const Phrases xzb3 = {
    "日夜苦练不辍，一招一式愈发纯熟，武功更上一层楼！",
    "在与人切磋时豁然开朗，武功境界又提升了一阶！",
    "静坐调息时灵光一闪，对招式的领悟又深了一层！",
};

// Money gained.
const Phrases xzb4 = {
    "帮镖局押送了一趟货物，一路平安，得了一笔赏钱。",
    "在路边捡到一个钱袋，苦等失主不来，只好先收下了。",
    "替酒楼掌柜赶走了闹事的地痞，掌柜千恩万谢，奉上了谢礼。",
    "在街头演练了一套拳法，围观的乡亲纷纷叫好打赏。",
    "帮山村老农修好了水车，老农硬是塞来了一把铜钱。",
};

// Money lost.
const Phrases xzb5 = {
    "在闹市里一个不留神，被小贼顺走了钱袋。",
    "路遇山贼拦路打劫，寡不敌众，被抢去了盘缠。",
    "见不得乡亲落难，把身上的盘缠接济了出去。",
    "一时好奇进了赌坊，手气不佳，输了个精光。",
    "误入一家黑店，被掌柜狠狠讹了一笔。",
};

// A rare herb or pill taken.
const Phrases xzb6 = {
    "在深山里采到一株百年灵芝，服下后只觉浑身舒泰。",
    "误食了崖边的一枚朱果，丹田一热，气力大增。",
    "救治了一只受伤的仙鹤，仙鹤衔来一颗灵丹相赠，服下后神清气爽。",
    "在药王庙求得一碗药汤，饮下后周身经络通畅。",
    "偶遇炼丹的道长，得赠一粒培元丹，服后精神焕发。",
    "在山泉边饮了几口灵泉水，顿觉耳聪目明。",
};

// A mishap on the road.
const Phrases xzb7 = {
    "赶夜路时失足跌下山坡，摔得鼻青脸肿。",
    "淋了一场大雨，染上风寒，浑身乏力。",
    "误食了路边的毒蘑菇，上吐下泻了好几天。",
    "被山中的野猪追赶了几里路，累得筋疲力尽。",
    "与人比武时一时大意，被打伤了筋骨。",
};

// Travel experience gained; the amount follows on the card.
const Phrases xzb8 = {
    "一路上见多识广，阅历大增。",
    "跋山涉水，风餐露宿，历练了一番。",
    "结交了不少江湖朋友，听闻了许多江湖规矩。",
    "帮人排忧解难，行侠仗义，江湖经验渐长。",
};

// An item found or given; the item follows on the card.
const Phrases xzb9 = {
    "在一处废弃的驿站里翻找了一番，发现了一件好东西。",
    "帮一位老婆婆找回了走失的孙儿，老婆婆送来一件谢礼。",
    "在河边洗手时，从水底摸出了一件宝贝。",
    "与走南闯北的商贩交谈甚欢，商贩送了一件稀罕物。",
    "在山洞里躲雨，于角落的尘土中拾得一物。",
    "替猎户赶走了偷鸡的狐狸，猎户拿出一件物品相赠。",
};

// Greetings of courtyard visitors; 0 to 6 belong to the NPC visitors of the same index.
const Phrases xzb10 = {
    "隔壁王大娘端着一篮刚蒸好的馒头过来串门了。",
    "货郎挑着担子在院门口吆喝，想讨碗水喝。",
    "一位云游的道长路过院子，说此处紫气东来，想进来歇歇脚。",
    "一位化缘的老僧在门外念了声佛号，想讨些斋饭。",
    "算命先生摇着铃铛上门，说要给小侠客看看面相。",
    "一位背着药箱的江湖郎中路过，想借院子晾晒草药。",
    "一位落魄书生在门外徘徊，想讨杯茶，顺便吟诗一首。",
    "一阵风吹开了院门，门外空无一人，只留下几片落叶。",
};

// The outcome of study.
const Phrases xzb12 = {
    "闭关苦读武学典籍，对武学的理解又深了一层。",
    "听师父讲解武学要义，茅塞顿开。",
    "整理了这些日子的练功心得，颇有收获。",
    "观摩前辈留下的拳谱剑诀，受益匪浅。",
    "与同道切磋印证，取长补短，修为精进。",
};

// Adoption stories; "XXX" stands for the finder's name.
const Phrases show_txts = {
    "XXX在村口的老槐树下发现了一个啼哭的襁褓，四下无人认领，便抱回了家中悉心照料。",
    "XXX行至河边，见一只竹篮顺水漂来，篮中竟是一个熟睡的婴孩，连忙将其救起带回家中。",
    "XXX在雪夜赶路时，听见破庙里传来孩童的哭声，原来是个无家可归的孩子，便收养了下来。",
    "XXX路过一处遭了山贼的村落，一个孩子拉住衣角不肯松手，XXX心生怜惜，将其带回抚养。",
};

const Phrases visitorNameList = {"王大娘", "货郎", "云游道长", "化缘老僧", "算命先生", "江湖郎中", "落魄书生"};

const std::map<std::string, const Phrases*>& phraseTable() {
  static const std::map<std::string, const Phrases*> table = {
      {"xzb1", &xzb1}, {"xzb1_1", &xzb1_1}, {"xzb2", &xzb2},   {"xzb3", &xzb3},   {"xzb4", &xzb4},
      {"xzb5", &xzb5}, {"xzb6", &xzb6},     {"xzb7", &xzb7},   {"xzb8", &xzb8},   {"xzb9", &xzb9},
      {"xzb10", &xzb10}, {"xzb12", &xzb12}, {"show_txts", &show_txts}};
  return table;
}

const std::string& pick(const Phrases& list) { return list[gameglobals_detail::randomIndex(list.size())]; }

std::string pad2(long long v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

const std::vector<std::string>& GameGlobals::phrases(const std::string& list) {
  static const Phrases empty;
  auto it = phraseTable().find(list);
  return it == phraseTable().end() ? empty : *it->second;
}

const std::vector<std::string>& GameGlobals::visitorNames() { return visitorNameList; }

// ===== event phrases =====

std::string GameGlobals::getHuoDeWuGong(const Json& id, bool isAvt, int type) {
  std::string phrase, name;
  if (type == 1) {
    phrase = pick(xzb1);
    name = rt::jstr(getObjByConf("inner_skill", "id", id), "name");
  } else if (type == 2) {
    phrase = pick(xzb1);
    name = rt::jstr(getObjByConf("meridians_book", "id", id), "name");
  } else {
    phrase = pick(isAvt ? xzb1_1 : xzb1);
    name = rt::jstr(getWuGongInfo(id), "name");
  }
  return phrase + "\"" + name + "\"";
}

std::string GameGlobals::getJingDian(const Json& id) { return getJingDian(rt::jint(id)); }

std::string GameGlobals::getJingDian(long long id) {
  if (id < 1 || id > static_cast<long long>(xzb2.size())) return xzb2[0];
  return xzb2[static_cast<size_t>(id - 1)];
}

std::string GameGlobals::getWuGongTiSheng(const Json&) { return pick(xzb3); }
std::string GameGlobals::getJinBi() { return pick(xzb4); }
std::string GameGlobals::getFuJinBi() { return pick(xzb5); }
std::string GameGlobals::getAddAtt() { return pick(xzb6); }
std::string GameGlobals::getFuAtt() { return pick(xzb7); }
std::string GameGlobals::getExp() { return pick(xzb8); }
std::string GameGlobals::getItem() { return pick(xzb9); }
std::string GameGlobals::getExpStr(const Json&) { return pick(xzb12); }

void GameGlobals::getVisitor(const Json& id) { getVisitor(rt::jint(id)); }

void GameGlobals::getVisitor(long long id) {
  long long index = -1;
  if (id == 1001) index = 0;
  else if (id == 1002) index = 1;
  else if (id == 1003) index = 2 + static_cast<long long>(gameglobals_detail::randomIndex(3));
  else if (id == 1004) index = 5 + static_cast<long long>(gameglobals_detail::randomIndex(2));

  if (index >= 0) {
    nowVisitorName = visitorNameList[static_cast<size_t>(index)];
    nowVisitorStr = xzb10[static_cast<size_t>(index)];
  } else {
    nowVisitorStr = "小伙伴过来拜访了,快点招待他吧";
  }
  isNewVisitor = false;
}

// ===== other =====

int GameGlobals::sortOnFragment(const Json& a, const Json& b) {
  double ia = rt::jnum(a, "id"), ib = rt::jnum(b, "id");
  if (ia > ib) return 1;
  if (ia < ib) return -1;
  return 0;
}

void GameGlobals::playSound(const std::string& str, double n) { GameSound::playOnceSound(str, n); }

std::string GameGlobals::returnHours(const Json& n) { return returnHours(rt::jnum(n)); }

std::string GameGlobals::returnHours(double n) {
  if (n / 3600 >= 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", n / 3600);
    return std::string(buf) + "小时";
  }
  if (n / 60 > 1) return rt::numText(std::floor(n / 60)) + "分钟";
  return rt::numText(n) + "秒";
}

std::string GameGlobals::returnTime(const Json& n, bool isHours) { return returnTime(rt::jint(n), isHours); }

std::string GameGlobals::returnTime(long long n, bool isHours) {
  // A countdown that has run past its end reads as zero rather than as negative parts.
  if (n < 0) n = 0;
  long long hours = n / 3600, minutes = (n % 3600) / 60, seconds = n % 60;
  if (isHours) return pad2(hours) + ":" + pad2(minutes) + ":" + pad2(seconds);
  return pad2(minutes) + ":" + pad2(seconds);
}

std::string GameGlobals::getTimeStr(const Json& n, int type) { return getTimeStr(rt::jnum(n), type); }

std::string GameGlobals::getTimeStr(double n, int type) {
  rt::DateParts d = rt::Runtime::get().localDate(n);
  if (type == 2) return pad2(d.hours) + ":" + pad2(d.minutes) + ":" + pad2(d.seconds);
  if (type == 3) return std::to_string(d.year) + "-" + pad2(d.month) + "-" + pad2(d.date);
  return pad2(d.month) + "/" + pad2(d.date) + " " + pad2(d.hours) + ":" + pad2(d.minutes) + " ";
}
