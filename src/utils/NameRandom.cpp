/*
 * Splits fixed character strings into lists, once each on first use, and builds names by drawing
 * indexes into them. `getName` puts one or two given-name characters after a surname from
 * `getXing`; all choices go through `draw`.
 */
#include "utils/NameRandom.h"

#include "platform/Runtime.h"
#include "platform/Utf8.h"

namespace {

std::vector<std::string> characters(const char* text) {
  std::vector<std::string> out;
  // Splits by code point, because one of these characters takes several bytes in UTF-8 and a byte
  // index would cut it apart.
  for (char32_t c : rt::utf8::decode(text)) out.push_back(rt::utf8::encode(c));
  return out;
}

const char* kSingleSurnames =
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎鲁韦昌马"
    "苗凤花方俞任袁柳鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余元卜顾孟平黄和穆萧尹姚邵湛汪祁"
    "毛禹狄米贝明臧计伏成戴谈宋茅庞熊纪舒屈项祝董梁杜阮蓝闵席季麻";

const char* kCompoundSurnames[] = {"欧阳", "司马", "上官", "诸葛", "东方", "皇甫", "尉迟", "公孙", "慕容", "长孙",
                                   "宇文", "司徒", "令狐", "独孤", "南宫", "西门", "夏侯", "轩辕", "端木", "百里"};

const char* kBoyChars =
    "伟刚勇毅俊峰强军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发武新利清飞彬富顺信子杰涛"
    "昌成康星光天达安岩中茂进林有坚和彪博诚先敬震振壮会思群豪心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮政谦亨奇"
    "固之轮翰朗伯宏言若鸣朋斌梁栋维启克伦翔旭鹏泽晨辰士以建家致树炎德行时泰盛雄琛钧冠策腾楠榕风航弘";

const char* kGirlChars =
    "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹霞香月莺媛艳瑞凡佳嘉琼勤"
    "珍贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑婕馨瑗琰韵融"
    "园艺咏卿聪澜纯毓悦昭冰爽琬茗羽希宁欣飘育滢馥筠柔竹霭凝晓欢霄枫芸菲寒伊亚宜可姬舒影荔枝思丽诗";

}  // namespace

const std::vector<std::string>& NameRandom::oneName() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l = characters(kSingleSurnames);
    // Compound surnames go in whole, so each is as likely as any single one.
    for (const char* c : kCompoundSurnames) l.push_back(c);
    return l;
  }();
  return list;
}

const std::vector<std::string>& NameRandom::girlName() {
  static const std::vector<std::string> list = characters(kGirlChars);
  return list;
}

const std::vector<std::string>& NameRandom::boyName() {
  static const std::vector<std::string> list = characters(kBoyChars);
  return list;
}

size_t NameRandom::draw(size_t n) {
  double r = rt::Runtime::get().random();
  // `n` must be at least 1. The test on `r` keeps a negative value from being converted to an
  // unsigned index.
  size_t i = r > 0 ? static_cast<size_t>(r * static_cast<double>(n)) : 0;
  // A source that returns 1 (or more) still lands on the last entry.
  return i < n ? i : n - 1;
}

std::string NameRandom::getXing() { return oneName()[draw(oneName().size())]; }

std::string NameRandom::getName(int sex) {
  const auto& chars = sex == 2 ? girlName() : boyName();
  std::string name = getXing();
  // A draw below 0.5 gives one character, otherwise two. Draws of 0, 0.5, 0, 0 with `sex` 2 give
  // "赵秀秀"; repeats are allowed.
  size_t count = draw(2) + 1;
  for (size_t k = 0; k < count; ++k) name += chars[draw(chars.size())];
  return name;
}
