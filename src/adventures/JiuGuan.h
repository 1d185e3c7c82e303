#pragma once
// The tavern, a dialog of two pages. On the work page (酒馆) the parent takes one of three
// part-time jobs and earns copper when it ends; on the mining page (挖矿) the parent hires
// out to another family's mine and may try to escape before the task ends. The server runs
// every job and task and pays out through polled events; the dialog shows what its replies
// say. One 1 s timer drives three counters (free refresh, job, own task) whichever page
// shows. The dialog lasts for the run: the page, the offer drawn and the counters carry
// over to the next opening, which reloads the page shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class JiuGuan : public rt::Sprite {
 public:
  static constexpr int kRows = 3;
  static constexpr int kHelpPage = 26;
  static constexpr long long kRefreshCoin = 100;
  static constexpr double kReloadMs = 1000;

  static JiuGuan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The stars (1 to 3) and the pay text of a job id; 0 and "" off the table.
  static int stars(long long id);
  static std::string payText(long long id);

  int page() const { return page_; }
  long long chosenJob() const { return job_id_; }
  long long freeCounter() const { return free_; }
  long long jobCounter() const { return job_; }
  long long taskCounter() const { return task_; }

 private:
  JiuGuan();
  template <class T>
  friend T& rt::instanceOf();

  void wire();
  void loadPage();
  void clickTab(int page);
  void sendWorkList();
  void WorkList(const rt::Json& data);
  void drawOffer(const rt::Json& ids);
  void drawWorkState(bool running);
  void clickJobRow(int i);
  void clickStartWork();
  void WorkStart(const rt::Json& data);
  void clickCancelWork();
  void WorkCancel(const rt::Json& data);
  void clickRefreshWork();
  void refreshWork(const rt::Json& data);
  void sendMineList();
  void MineTaskList(const rt::Json& data);
  void drawOwnTask(const rt::Json& self);
  void clickMineRow(int i);
  void clickStartMine();
  void clickRefreshMine();
  void clickEscape();
  void MineTaskCancel(const rt::Json& data);
  void fightClosed();
  void caught(const std::string& text);
  void escaped(const std::string& text);
  void clearJobChoice();
  void tick();
  // Pays the refresh only after the question and with 100 coin in the store.
  void askRefresh(void (JiuGuan::*send)());
  void sendPaidWork();
  void sendPaidMine();

  std::shared_ptr<rt::Sprite> mc_;
  rt::TextField* title_txt_ = nullptr;
  rt::MovieClip* tab_[2] = {};
  rt::Sprite* pub_ = nullptr;
  rt::Sprite* mine_ = nullptr;
  rt::Sprite* pubRow_[kRows] = {};
  rt::Sprite* pubBt_[kRows] = {};
  rt::Sprite* mineRow_[kRows] = {};
  rt::TextField* re_time_txt_ = nullptr;
  rt::Sprite* start_bt_ = nullptr;
  rt::Sprite* cancel_bt_ = nullptr;
  rt::Sprite* workInfo_ = nullptr;
  rt::TextField* work_time_txt_ = nullptr;
  rt::TextField* work_coin_txt_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::TextField* mine_show_txt_ = nullptr;
  rt::Sprite* get_mine_mc_ = nullptr;
  rt::Sprite* show_mine_mc_ = nullptr;
  rt::TextField* task_time_txt_ = nullptr;
  rt::TextField* item_txt_ = nullptr;
  rt::TextField* task_coin_txt_ = nullptr;
  rt::MovieClip* status_mc_ = nullptr;
  rt::Sprite* escape_bt_ = nullptr;

  rt::Scope open_;
  rt::Scope replay_;  // waits for the escape fight's replay to close
  std::shared_ptr<rt::Timer> timer_;
  int page_ = 1;
  std::vector<long long> ids_;  // the offer as drawn last
  long long job_id_ = 0;
  std::string taskKeys_[kRows];
  std::string task_key_;
  bool running_ = false;
  long long free_ = 0, job_ = 0, task_ = 0;
  rt::Json escape_;  // the last escape reply
};
