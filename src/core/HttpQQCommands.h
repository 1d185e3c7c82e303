/*
 * Names every server command at compile time and gathers the same texts into an array that can be
 * walked in order. HttpQQ inherits the struct, so a screen writes HttpQQ::MapWalk and hands it to
 * toRequest, where the C string turns into a std::string. The struct holds constants and no
 * functions, so nothing has to be set up before use and any thread may read it. What reaches the
 * server is the text, not the constant's name; the two are equal except for Env and NewEvent. No
 * text starts with a slash, because the base address HttpQQ keeps already ends in one.
 */
#pragma once
// The path of every command the client can send to the game server, in one table.
// Screens pass these constants to HttpQQ::toRequest and never write a path themselves.
#include <array>
#include <string_view>

// Static constexpr members are implicitly inline, so this header can be included in many sources
// without separate definitions. The array must stay below the constants, since its initializer can
// use only names already declared. Its length is written by hand: one entry too many does not
// compile, but one too few does, and leaves an empty view at the end, so the constants, the list
// and the count have to change together. A constant named like a member of HttpQQ, such as Fields
// or Failure, would be hidden when looked up through HttpQQ.
struct HttpQQCommands {
  // The only text that carries its own "?". HttpQQ::timestamp joins with "&" when an address
  // already has a "?", so at clock value 1000 this one ends in "Env?&timestamp=1000&", while a
  // plain path such as UserInfo ends in "UserInfo?timestamp=1000&".
  static constexpr const char* Env = "Env?";
  // Stands apart from the other Garden constants, which begin at GardenInit. The array keeps the
  // same place for it, so it is all[1] and a walk over the array meets it long before its group.
  static constexpr const char* GardenFruitTree = "GardenFruitTree";
  static constexpr const char* RechargeExchange = "RechargeExchange";
  // A constant goes straight into toRequest because a const char* converts to std::string by
  // itself. An element of the array is a std::string_view, which does not, so code that sends a
  // command picked from the array has to build a std::string from it first.
  static constexpr const char* AttrDetail = "AttrDetail";
  static constexpr const char* Incentive = "Incentive";
  static constexpr const char* UserServerList = "UserServerList";
  // HttpQQ's showLogin hook belongs to a refusal of this command. Changing the text here without
  // looking at the code that recognises the command could cut that link. UserLogin2 is a different
  // text, so an exact comparison with one does not match the other.
  static constexpr const char* UserLogin = "UserLogin";
  // Compare commands as std::string or std::string_view. With == between two plain const char*
  // values, C++ compares addresses and not letters, and equal texts may then count as different.
  // Inside toRequest the command is already a std::string, so comparing it with a constant
  // compares the letters.
  static constexpr const char* UserLogin2 = "UserLogin2";
  static constexpr const char* UserInfo = "UserInfo";
  static constexpr const char* UserCreate = "UserCreate";
  static constexpr const char* UserSetting = "UserSetting";
  static constexpr const char* UserBag = "UserBag";
  static constexpr const char* FriendList = "FriendList";
  static constexpr const char* FriendAdd = "FriendAdd";
  static constexpr const char* FriendDel = "FriendDel";
  static constexpr const char* FriendRecommend = "FriendRecommend";
  // The group word comes last here, so a filter on the prefix "Friend" finds FriendList,
  // FriendAdd, FriendDel and FriendRecommend but misses this one. BindingUser and FindUsername
  // escape a filter on "User" in the same way.
  static constexpr const char* AgreeAddFriend = "AgreeAddFriend";
  static constexpr const char* ReapCoin = "ReapCoin";
  static constexpr const char* LoginAward = "LoginAward";
  static constexpr const char* LoginAwardRemedy = "LoginAwardRemedy";
  static constexpr const char* AwardSeven = "AwardSeven";
  static constexpr const char* AwardReg = "AwardReg";
  static constexpr const char* UserCreate2 = "UserCreate2";
  // The text goes out letter for letter as it stands. Renaming the constant changes only the
  // client's source, and the compiler finds each use; changing the text asks the server for
  // another path, and the compiler cannot notice.
  static constexpr const char* SearchUers = "SearchUers";
  static constexpr const char* FindUsername = "FindUsername";
  static constexpr const char* UserEvent = "UserEvent";
  // The name and the text differ: the request goes to "Event". The array holds texts, so a listing
  // made from it shows "Event", and a search there for "NewEvent" finds nothing. UserEvent and
  // EventLog are separate commands whose texts merely contain the same word.
  static constexpr const char* NewEvent = "Event";
  static constexpr const char* BindingUser = "BindingUser";
  // When a request carries a password, an SMS code or a phone number, HttpQQ keeps the value out
  // of its request lines by the field's name: pass, pwd, code or mobile. Callers have to use these
  // names for such values, because the command itself plays no part in that rule.
  static constexpr const char* MobileResetPwd = "MobileResetPwd";
  static constexpr const char* GiveGift = "GiveGift";
  static constexpr const char* MakeWish = "MakeWish";
  static constexpr const char* ComposeFragment = "ComposeFragment";
  static constexpr const char* EventLog = "EventLog";
  static constexpr const char* FindFragment = "FindFragment";
  static constexpr const char* MessageBoard = "MessageBoard";
  static constexpr const char* CleanCD = "CleanCD";
  static constexpr const char* UserFiveAttr = "UserFiveAttr";
  static constexpr const char* QuickPayVerifyPay = "QuickPayVerifyPay";
  static constexpr const char* VerifyPay = "VerifyPay";
  static constexpr const char* VerifyPayTest = "VerifyPayTest";
  // Match the whole text, not a part of it. "Pay" also occurs inside QuickPayVerifyPay, VerifyPay,
  // VerifyPayTest and PlayerPayAward, so a substring test for this command would pick up those
  // four as well.
  static constexpr const char* Pay = "Pay";
  static constexpr const char* Recharge = "Recharge";
  static constexpr const char* PlayerPayAward = "PlayerPayAward";
  static constexpr const char* ArenaInfo = "ArenaInfo";
  static constexpr const char* ArenaLog = "ArenaLog";
  // The table has no single rule for capitals: ArenaPK, RobPK and FamilyArenaPK end in "PK", while
  // StoryPk, SectPk and BlessedSpotPk end in "Pk". String comparison is case-sensitive, so use the
  // constant and do not type the text from memory.
  static constexpr const char* ArenaPK = "ArenaPK";
  static constexpr const char* ArenaGetAward = "ArenaGetAward";
  static constexpr const char* MonthCard = "MonthCard";
  static constexpr const char* RobInfo = "RobInfo";
  static constexpr const char* RobPK = "RobPK";
  static constexpr const char* RobLog = "RobLog";
  static constexpr const char* RobEnemyList = "RobEnemyList";
  static constexpr const char* RobEnemyDel = "RobEnemyDel";
  static constexpr const char* GiveCoin = "GiveCoin";
  // A refusal drops the reply callback. A screen that locks a button before sending therefore has
  // to unlock it through toRequest's failure argument too, or the button stays locked after a
  // refusal. That argument is the eighth, so the five defaulted ones before it, from fields to
  // isAddTime, must be written out to reach it.
  static constexpr const char* GiftCode = "GiftCode";
  static constexpr const char* ChatSend = "ChatSend";
  static constexpr const char* ChatReceive = "ChatReceive";
  static constexpr const char* RedPacketGet = "RedPacketGet";
  static constexpr const char* RechargeRedGet = "RechargeRedGet";
  static constexpr const char* WorkList = "WorkList";
  static constexpr const char* WorkRefresh = "WorkRefresh";
  static constexpr const char* WorkStart = "WorkStart";
  static constexpr const char* WorkCancel = "WorkCancel";
  static constexpr const char* ExploreInfo = "ExploreInfo";
  static constexpr const char* ExploreMove = "ExploreMove";
  static constexpr const char* ExploreRank = "ExploreRank";
  static constexpr const char* ExplorePlunder = "ExplorePlunder";
  static constexpr const char* StudyNpc = "StudyNpc";
  static constexpr const char* StudyUpSkill = "StudyUpSkill";
  static constexpr const char* StudyDownSkill = "StudyDownSkill";
  static constexpr const char* StudySkill = "StudySkill";
  // A time-out does not tell the client whether the server has already acted, and HttpQQ then
  // offers to send the same command again. A screen should therefore take new amounts from the
  // reply in its callback and not count them when it sends.
  static constexpr const char* Buy = "Buy";
  static constexpr const char* ItemSell = "ItemSell";
  // A reply may come without data, and the callback then receives null. Code that reads a field of
  // the reply has to allow for that, whichever command was sent.
  static constexpr const char* MailRead = "MailRead";
  static constexpr const char* GiftSend = "GiftSend";
  static constexpr const char* PK = "PK";
  static constexpr const char* UseSundries = "UseSundries";
  static constexpr const char* GainAct = "GainAct";
  static constexpr const char* EquipCombine = "EquipCombine";
  // With the fields {{"eid", 12}, {"baby", "1"}} the number and the string both travel as text, so
  // the form holds eid=12 and then baby=1. The order is that of the object, and a caller need not
  // add the token or the version itself.
  static constexpr const char* EquipTakeOn = "EquipTakeOn";
  static constexpr const char* EquipTakeOff = "EquipTakeOff";
  static constexpr const char* EquipSeparate = "EquipSeparate";
  static constexpr const char* EquipUpStar = "EquipUpStar";
  static constexpr const char* EquipBlood = "EquipBlood";
  static constexpr const char* EquipStrengthen = "EquipStrengthen";
  static constexpr const char* EquipCrystaltCombine = "EquipCrystaltCombine";
  static constexpr const char* EquipForge = "EquipForge";
  static constexpr const char* EquipForgeChg = "EquipForgeChg";
  static constexpr const char* EquipLock = "EquipLock";
  static constexpr const char* EquipBloodLock = "EquipBloodLock";
  static constexpr const char* EquipFragmentSeparate = "EquipFragmentSeparate";
  static constexpr const char* TreasureTakeOn = "TreasureTakeOn";
  static constexpr const char* TreasureTakeOff = "TreasureTakeOff";
  static constexpr const char* TreasureStrengthen = "TreasureStrengthen";
  static constexpr const char* TreasureSeparate = "TreasureSeparate";
  static constexpr const char* TreasureCombine = "TreasureCombine";
  static constexpr const char* AmuletTakeOn = "AmuletTakeOn";
  static constexpr const char* AmuletTakeOff = "AmuletTakeOff";
  static constexpr const char* AmuletUp = "AmuletUp";
  // A constant's place in this list is its index in the array, which is laid out six to a row.
  // This is the 100th constant, so it is all[99]: 99 = 16 * 6 + 3, the fourth entry of the
  // seventeenth row. Inserting a constant higher up moves every later index by one, so keep the
  // text and not the index wherever a command has to be remembered.
  static constexpr const char* HangInit = "HangInit";
  static constexpr const char* HangSceneInfo = "HangSceneInfo";
  static constexpr const char* HangBoss = "HangBoss";
  static constexpr const char* HangStart = "HangStart";
  static constexpr const char* HangStop = "HangStop";
  static constexpr const char* HangHeart = "HangHeart";
  static constexpr const char* HangRob = "HangRob";
  static constexpr const char* HangRandRoom = "HangRandRoom";
  static constexpr const char* HangRobLog = "HangRobLog";
  static constexpr const char* HangEnemyList = "HangEnemyList";
  static constexpr const char* HangEnemyDel = "HangEnemyDel";
  static constexpr const char* ForecourtNpc = "ForecourtNpc";
  static constexpr const char* ForecourtNpcTb = "ForecourtNpcTb";
  static constexpr const char* StoryChoice = "StoryChoice";
  static constexpr const char* StoryInit = "StoryInit";
  static constexpr const char* StoryMapAward = "StoryMapAward";
  static constexpr const char* StoryPlunder = "StoryPlunder";
  static constexpr const char* StoryPk = "StoryPk";
  static constexpr const char* StoryLook = "StoryLook";
  static constexpr const char* StoryNow = "StoryNow";
  static constexpr const char* StoryClearAnger = "StoryClearAnger";
  // PetRank and EquipRank stand here together, away from the groups that share their prefixes. The
  // Pet group proper starts much later, at PetAddHatch.
  static constexpr const char* PetRank = "PetRank";
  static constexpr const char* EquipRank = "EquipRank";
  static constexpr const char* AddSpeedTime = "AddSpeedTime";
  static constexpr const char* PointExchange = "PointExchange";
  static constexpr const char* PointInit = "PointInit";
  static constexpr const char* PointListRefresh = "PointListRefresh";
  static constexpr const char* SetLucky = "SetLucky";
  static constexpr const char* BabyLable = "BabyLable";
  static constexpr const char* BabySet = "BabySet";
  static constexpr const char* BabyGet = "BabyGet";
  static constexpr const char* BabySpskill = "BabySpskill";
  static constexpr const char* BabyBodyUp = "BabyBodyUp";
  static constexpr const char* BabyBodyStudy = "BabyBodyStudy";
  static constexpr const char* BabyName = "BabyName";
  static constexpr const char* BabyFamilyName = "BabyFamilyName";
  static constexpr const char* FamilyInit = "FamilyInit";
  static constexpr const char* PkSort = "PkSort";
  static constexpr const char* FamilyArenaInfo = "FamilyArenaInfo";
  static constexpr const char* FamilyArenaPK = "FamilyArenaPK";
  static constexpr const char* FamilyArenaLog = "FamilyArenaLog";
  static constexpr const char* FamilyArenaLogLook = "FamilyArenaLogLook";
  static constexpr const char* BlessedSpotInit = "BlessedSpotInit";
  static constexpr const char* BlessedSpotPk = "BlessedSpotPk";
  static constexpr const char* BlessedSpotLog = "BlessedSpotLog";
  static constexpr const char* BlessedSpotLogLook = "BlessedSpotLogLook";
  static constexpr const char* SuperTravel = "SuperTravel";
  static constexpr const char* InnerSkillStudy = "InnerSkillStudy";
  static constexpr const char* InnerSkillInfo = "InnerSkillInfo";
  static constexpr const char* InnerSkillUp = "InnerSkillUp";
  static constexpr const char* InnerSkillDown = "InnerSkillDown";
  static constexpr const char* InnerCombine = "InnerCombine";
  static constexpr const char* TaskList = "TaskList";
  static constexpr const char* TaskAccept = "TaskAccept";
  static constexpr const char* MapInit = "MapInit";
  static constexpr const char* MapWalk = "MapWalk";
  static constexpr const char* MapBusiness = "MapBusiness";
  // Sits in the middle of the Map constants although its prefix is that of TaskList and
  // TaskAccept. The array has it between MapBusiness and MapBuyPower, so moving it here means
  // moving it there.
  static constexpr const char* TaskEntrust = "TaskEntrust";
  static constexpr const char* MapBuyPower = "MapBuyPower";
  static constexpr const char* MapChange = "MapChange";
  static constexpr const char* MapPosAward = "MapPosAward";
  static constexpr const char* MapPosTax = "MapPosTax";
  static constexpr const char* MapSectAward = "MapSectAward";
  static constexpr const char* MapArrestInit = "MapArrestInit";
  static constexpr const char* MapArrestWalk = "MapArrestWalk";
  static constexpr const char* MapArrestChoice = "MapArrestChoice";
  static constexpr const char* MapArrestEntrust = "MapArrestEntrust";
  static constexpr const char* MapArrestRedGet = "MapArrestRedGet";
  static constexpr const char* MapArrestTalk = "MapArrestTalk";
  // Three groups share the prefix "Sect": 16 constants from here to SectTout, 18 that start with
  // SectBuild and 6 that start with SectArena. A filter on "Sect" alone returns all 40. Several
  // endings repeat between groups, as in SectApplyList and SectBuildApplyList, so check the full
  // name when picking one.
  static constexpr const char* SectList = "SectList";
  static constexpr const char* SectJoin = "SectJoin";
  static constexpr const char* SectOut = "SectOut";
  static constexpr const char* SectInfo = "SectInfo";
  static constexpr const char* SectGreet = "SectGreet";
  static constexpr const char* SectGive = "SectGive";
  static constexpr const char* SectPkTitler = "SectPkTitler";
  static constexpr const char* SectStudySkill = "SectStudySkill";
  static constexpr const char* SectPk = "SectPk";
  static constexpr const char* SectRole = "SectRole";
  static constexpr const char* SectPkMaster = "SectPkMaster";
  static constexpr const char* SectBossBack = "SectBossBack";
  static constexpr const char* SectApplyRole = "SectApplyRole";
  static constexpr const char* SectApplyList = "SectApplyList";
  static constexpr const char* SectApplyAct = "SectApplyAct";
  static constexpr const char* SectTout = "SectTout";
  static constexpr const char* AchieveUse = "AchieveUse";
  static constexpr const char* AvtProgress = "AvtProgress";
  static constexpr const char* MobileCodeSend = "MobileCodeSend";
  static constexpr const char* MobileBindCheck = "MobileBindCheck";
  static constexpr const char* DayAct = "DayAct";
  static constexpr const char* MineInit = "MineInit";
  static constexpr const char* MineUp = "MineUp";
  static constexpr const char* MineBossAward = "MineBossAward";
  static constexpr const char* MineCreate = "MineCreate";
  static constexpr const char* MineTaskCreate = "MineTaskCreate";
  static constexpr const char* MineTaskList = "MineTaskList";
  // TaskAccept and MineTaskAccept are different paths, as are TaskList and MineTaskList. The
  // shorter name is the tail of the longer one, so a test on how a text ends would confuse them.
  static constexpr const char* MineTaskAccept = "MineTaskAccept";
  static constexpr const char* MineTaskCancel = "MineTaskCancel";
  static constexpr const char* MineTaskRefres = "MineTaskRefres";
  static constexpr const char* MineTaskPunish = "MineTaskPunish";
  static constexpr const char* FamilyManorHang = "FamilyManorHang";
  static constexpr const char* FamilyManorList = "FamilyManorList";
  static constexpr const char* FamilyManorAddr = "FamilyManorAddr";
  static constexpr const char* FamilyManorPk = "FamilyManorPk";
  static constexpr const char* FamilyManorAward = "FamilyManorAward";
  static constexpr const char* FamilyManorApply = "FamilyManorApply";
  static constexpr const char* FamilyManorApplyAgree = "FamilyManorApplyAgree";
  static constexpr const char* FamilyManorApplyList = "FamilyManorApplyList";
  static constexpr const char* FamilyManorRoleCancel = "FamilyManorRoleCancel";
  // Splits the FamilyManor constants: FamilyManorDelRole follows it. FamilyManorRoleCancel, just
  // above, and FamilyManorDelRole are two separate commands with two separate texts.
  static constexpr const char* FamilyCompare = "FamilyCompare";
  static constexpr const char* FamilyManorDelRole = "FamilyManorDelRole";
  static constexpr const char* SectBuildList = "SectBuildList";
  static constexpr const char* SectBuildCreate = "SectBuildCreate";
  static constexpr const char* SectBuildInfo = "SectBuildInfo";
  static constexpr const char* SectBuildMembers = "SectBuildMembers";
  static constexpr const char* SectBuildAppoint = "SectBuildAppoint";
  static constexpr const char* SectBuildApply = "SectBuildApply";
  static constexpr const char* SectBuildApplyList = "SectBuildApplyList";
  static constexpr const char* SectBuildApplyAct = "SectBuildApplyAct";
  static constexpr const char* SectBuildUpBuild = "SectBuildUpBuild";
  static constexpr const char* SectBuildUpLv = "SectBuildUpLv";
  static constexpr const char* SectBuildOut = "SectBuildOut";
  static constexpr const char* SectBuildInvest = "SectBuildInvest";
  static constexpr const char* SectBuildGive = "SectBuildGive";
  static constexpr const char* SectBuildPractice = "SectBuildPractice";
  static constexpr const char* SectBuildSkillCreate = "SectBuildSkillCreate";
  static constexpr const char* SectBuildSkillUp = "SectBuildSkillUp";
  static constexpr const char* SectBuildSkillDown = "SectBuildSkillDown";
  static constexpr const char* SectBuildTout = "SectBuildTout";
  static constexpr const char* MapListSect = "MapListSect";
  static constexpr const char* GuideTaskInfo = "GuideTaskInfo";
  static constexpr const char* GuideTaskAward = "GuideTaskAward";
  static constexpr const char* InnerFragmentCombine = "InnerFragmentCombine";
  static constexpr const char* MeridiansUp = "MeridiansUp";
  static constexpr const char* MeridiansUseBook = "MeridiansUseBook";
  // The longest text in the table, at 24 characters, which is the width a column needs to show any
  // command uncut.
  static constexpr const char* MeridiansFragmentCombine = "MeridiansFragmentCombine";
  static constexpr const char* MeridiansCgBook = "MeridiansCgBook";
  static constexpr const char* MeridiansConnect = "MeridiansConnect";
  static constexpr const char* InnerMastery = "InnerMastery";
  static constexpr const char* GardenInit = "GardenInit";
  static constexpr const char* GardenHarvest = "GardenHarvest";
  static constexpr const char* GardenOpen = "GardenOpen";
  static constexpr const char* GardenItemCombine = "GardenItemCombine";
  // A list given as a field's value stays one field: [3,5] travels as its JSON text under a single
  // name and is not split into two fields. A null value is still sent, as an empty text.
  static constexpr const char* GardenSale = "GardenSale";
  static constexpr const char* GardenSeedCombine = "GardenSeedCombine";
  static constexpr const char* GardenSeedUp = "GardenSeedUp";
  static constexpr const char* GardenSow = "GardenSow";
  static constexpr const char* GardenSteal = "GardenSteal";
  static constexpr const char* SoulRank = "SoulRank";
  static constexpr const char* SoulInfo = "SoulInfo";
  static constexpr const char* SoulBuyHurt = "SoulBuyHurt";
  static constexpr const char* SoulSign = "SoulSign";
  static constexpr const char* SoulUse = "SoulUse";
  static constexpr const char* SoulRoundInfo = "SoulRoundInfo";
  static constexpr const char* SoulRefreshSkill = "SoulRefreshSkill";
  static constexpr const char* SoulPkBossSkill = "SoulPkBossSkill";
  static constexpr const char* SectArenaInfo = "SectArenaInfo";
  static constexpr const char* SectArenaSign = "SectArenaSign";
  static constexpr const char* SectArenaStake = "SectArenaStake";
  static constexpr const char* SectArenaTeamSort = "SectArenaTeamSort";
  static constexpr const char* SectArenaPointSort = "SectArenaPointSort";
  static constexpr const char* SectArenaLog = "SectArenaLog";
  static constexpr const char* ServerArenaInfo = "ServerArenaInfo";
  static constexpr const char* ServerArenaSign = "ServerArenaSign";
  static constexpr const char* ServerArenaStake = "ServerArenaStake";
  // ServerArenaInfo is the first 15 characters of this 17-character text, and FightFreeInfo and
  // FightFreeInfoLv are related in the same way. A starts-with test for the shorter command also
  // accepts the longer one.
  static constexpr const char* ServerArenaInfoLv = "ServerArenaInfoLv";
  static constexpr const char* ServerArenaLog = "ServerArenaLog";
  static constexpr const char* FightFreeSign = "FightFreeSign";
  static constexpr const char* FightFreeInfo = "FightFreeInfo";
  static constexpr const char* FightFreeInfoLv = "FightFreeInfoLv";
  static constexpr const char* FightFreeLog = "FightFreeLog";
  static constexpr const char* GemUp = "GemUp";
  static constexpr const char* GemOpen = "GemOpen";
  static constexpr const char* GemTakeOn = "GemTakeOn";
  static constexpr const char* GemTakeOff = "GemTakeOff";
  static constexpr const char* DoubleSkillUp = "DoubleSkillUp";
  static constexpr const char* DoubleSkillCreate = "DoubleSkillCreate";
  static constexpr const char* DoubleSkillForget = "DoubleSkillForget";
  static constexpr const char* PetAddHatch = "PetAddHatch";
  static constexpr const char* PetAddHome = "PetAddHome";
  static constexpr const char* PetBodyUp = "PetBodyUp";
  static constexpr const char* PetCompose = "PetCompose";
  static constexpr const char* PetDown = "PetDown";
  static constexpr const char* PetFree = "PetFree";
  static constexpr const char* PetHatchEgg = "PetHatchEgg";
  static constexpr const char* PetHatchGet = "PetHatchGet";
  static constexpr const char* PetRefine = "PetRefine";
  static constexpr const char* PetStudy = "PetStudy";
  static constexpr const char* PetTakeOn = "PetTakeOn";
  static constexpr const char* PetTakeOff = "PetTakeOff";
  static constexpr const char* PetUp = "PetUp";
  static constexpr const char* PetHatchStop = "PetHatchStop";
  static constexpr const char* PetRename = "PetRename";
  static constexpr const char* PetSkillBox = "PetSkillBox";
  static constexpr const char* DigInit = "DigInit";
  static constexpr const char* DigBuy = "DigBuy";
  static constexpr const char* DigBuyRefresh = "DigBuyRefresh";
  static constexpr const char* DigDayAward = "DigDayAward";
  static constexpr const char* DigRefresh = "DigRefresh";
  static constexpr const char* DigAct = "DigAct";
  static constexpr const char* MedicineDonate = "MedicineDonate";
  static constexpr const char* MedicineInit = "MedicineInit";
  static constexpr const char* MedicineList = "MedicineList";
  static constexpr const char* MedicineAward = "MedicineAward";
  static constexpr const char* StairInfo = "StairInfo";
  static constexpr const char* StairBuy = "StairBuy";
  static constexpr const char* StairPkBoss = "StairPkBoss";
  static constexpr const char* StairRefreshBoss = "StairRefreshBoss";
  static constexpr const char* StairSetPoint = "StairSetPoint";
  static constexpr const char* StairRank = "StairRank";
  static constexpr const char* DressBuy = "DressBuy";
  // Equip, Treasure, Amulet, Gem, Pet and Emoji each have a TakeOn and a TakeOff constant. Dress
  // has only this one, so code that builds names in pairs would not compile for it.
  static constexpr const char* DressTakeOn = "DressTakeOn";
  static constexpr const char* DressAttr = "DressAttr";
  static constexpr const char* EmojiBuy = "EmojiBuy";
  static constexpr const char* EmojiTakeOn = "EmojiTakeOn";
  static constexpr const char* EmojiTakeOff = "EmojiTakeOff";
  // Begins with the whole text of DayAct, which is declared far above, so only a full comparison
  // tells the two apart.
  static constexpr const char* DayActExchange = "DayActExchange";
  // The last constant is all[316], and it closes a final row of five: 52 * 6 + 5 = 317. A command
  // added after it becomes all[317], and the count has to become 318 both in the array's type and
  // in the static_assert that checks it.
  static constexpr const char* SelectHeirloom = "SelectHeirloom";

  // Every command in declaration order (the developer console lists them).
  static constexpr std::array<std::string_view, 317> all = {
      Env, GardenFruitTree, RechargeExchange, AttrDetail, Incentive, UserServerList,
      UserLogin, UserLogin2, UserInfo, UserCreate, UserSetting, UserBag,
      FriendList, FriendAdd, FriendDel, FriendRecommend, AgreeAddFriend, ReapCoin,
      LoginAward, LoginAwardRemedy, AwardSeven, AwardReg, UserCreate2, SearchUers,
      FindUsername, UserEvent, NewEvent, BindingUser, MobileResetPwd, GiveGift,
      MakeWish, ComposeFragment, EventLog, FindFragment, MessageBoard, CleanCD,
      UserFiveAttr, QuickPayVerifyPay, VerifyPay, VerifyPayTest, Pay, Recharge,
      PlayerPayAward, ArenaInfo, ArenaLog, ArenaPK, ArenaGetAward, MonthCard,
      RobInfo, RobPK, RobLog, RobEnemyList, RobEnemyDel, GiveCoin,
      GiftCode, ChatSend, ChatReceive, RedPacketGet, RechargeRedGet, WorkList,
      WorkRefresh, WorkStart, WorkCancel, ExploreInfo, ExploreMove, ExploreRank,
      ExplorePlunder, StudyNpc, StudyUpSkill, StudyDownSkill, StudySkill, Buy,
      ItemSell, MailRead, GiftSend, PK, UseSundries, GainAct,
      EquipCombine, EquipTakeOn, EquipTakeOff, EquipSeparate, EquipUpStar, EquipBlood,
      EquipStrengthen, EquipCrystaltCombine, EquipForge, EquipForgeChg, EquipLock, EquipBloodLock,
      EquipFragmentSeparate, TreasureTakeOn, TreasureTakeOff, TreasureStrengthen, TreasureSeparate, TreasureCombine,
      AmuletTakeOn, AmuletTakeOff, AmuletUp, HangInit, HangSceneInfo, HangBoss,
      HangStart, HangStop, HangHeart, HangRob, HangRandRoom, HangRobLog,
      HangEnemyList, HangEnemyDel, ForecourtNpc, ForecourtNpcTb, StoryChoice, StoryInit,
      StoryMapAward, StoryPlunder, StoryPk, StoryLook, StoryNow, StoryClearAnger,
      PetRank, EquipRank, AddSpeedTime, PointExchange, PointInit, PointListRefresh,
      SetLucky, BabyLable, BabySet, BabyGet, BabySpskill, BabyBodyUp,
      BabyBodyStudy, BabyName, BabyFamilyName, FamilyInit, PkSort, FamilyArenaInfo,
      FamilyArenaPK, FamilyArenaLog, FamilyArenaLogLook, BlessedSpotInit, BlessedSpotPk, BlessedSpotLog,
      BlessedSpotLogLook, SuperTravel, InnerSkillStudy, InnerSkillInfo, InnerSkillUp, InnerSkillDown,
      InnerCombine, TaskList, TaskAccept, MapInit, MapWalk, MapBusiness,
      TaskEntrust, MapBuyPower, MapChange, MapPosAward, MapPosTax, MapSectAward,
      MapArrestInit, MapArrestWalk, MapArrestChoice, MapArrestEntrust, MapArrestRedGet, MapArrestTalk,
      SectList, SectJoin, SectOut, SectInfo, SectGreet, SectGive,
      SectPkTitler, SectStudySkill, SectPk, SectRole, SectPkMaster, SectBossBack,
      SectApplyRole, SectApplyList, SectApplyAct, SectTout, AchieveUse, AvtProgress,
      MobileCodeSend, MobileBindCheck, DayAct, MineInit, MineUp, MineBossAward,
      MineCreate, MineTaskCreate, MineTaskList, MineTaskAccept, MineTaskCancel, MineTaskRefres,
      MineTaskPunish, FamilyManorHang, FamilyManorList, FamilyManorAddr, FamilyManorPk, FamilyManorAward,
      FamilyManorApply, FamilyManorApplyAgree, FamilyManorApplyList, FamilyManorRoleCancel, FamilyCompare, FamilyManorDelRole,
      SectBuildList, SectBuildCreate, SectBuildInfo, SectBuildMembers, SectBuildAppoint, SectBuildApply,
      SectBuildApplyList, SectBuildApplyAct, SectBuildUpBuild, SectBuildUpLv, SectBuildOut, SectBuildInvest,
      SectBuildGive, SectBuildPractice, SectBuildSkillCreate, SectBuildSkillUp, SectBuildSkillDown, SectBuildTout,
      MapListSect, GuideTaskInfo, GuideTaskAward, InnerFragmentCombine, MeridiansUp, MeridiansUseBook,
      MeridiansFragmentCombine, MeridiansCgBook, MeridiansConnect, InnerMastery, GardenInit, GardenHarvest,
      GardenOpen, GardenItemCombine, GardenSale, GardenSeedCombine, GardenSeedUp, GardenSow,
      GardenSteal, SoulRank, SoulInfo, SoulBuyHurt, SoulSign, SoulUse,
      SoulRoundInfo, SoulRefreshSkill, SoulPkBossSkill, SectArenaInfo, SectArenaSign, SectArenaStake,
      SectArenaTeamSort, SectArenaPointSort, SectArenaLog, ServerArenaInfo, ServerArenaSign, ServerArenaStake,
      ServerArenaInfoLv, ServerArenaLog, FightFreeSign, FightFreeInfo, FightFreeInfoLv, FightFreeLog,
      GemUp, GemOpen, GemTakeOn, GemTakeOff, DoubleSkillUp, DoubleSkillCreate,
      DoubleSkillForget, PetAddHatch, PetAddHome, PetBodyUp, PetCompose, PetDown,
      PetFree, PetHatchEgg, PetHatchGet, PetRefine, PetStudy, PetTakeOn,
      PetTakeOff, PetUp, PetHatchStop, PetRename, PetSkillBox, DigInit,
      DigBuy, DigBuyRefresh, DigDayAward, DigRefresh, DigAct, MedicineDonate,
      MedicineInit, MedicineList, MedicineAward, StairInfo, StairBuy, StairPkBoss,
      StairRefreshBoss, StairSetPoint, StairRank, DressBuy, DressTakeOn, DressAttr,
      EmojiBuy, EmojiTakeOn, EmojiTakeOff, DayActExchange, SelectHeirloom,
  };
};
