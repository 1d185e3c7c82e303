#pragma once
// The strategy guide: a scrolling list of 42 topics beside the page of the chosen
// topic. It reopens on the topic last shown; the tip boxes open it on their topic.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class SelectBtItem;

class GongLue {
 public:
  static constexpr int kTopics = 42;

  static GongLue& getInstance();
  // The topics in list order, each {name, id}.
  static const rt::Json& gls();

  void show(rt::DisplayObjectContainer& mc);
  // Opens on topic `id` with that row chosen; an id outside 0..41 is refused (false).
  bool showNoSelct(rt::DisplayObjectContainer& mc, int id);

  bool isOpen() const { return root_->parent() != nullptr; }
  int nowID() const { return nowID_; }
  // The page shown (topic id + 1).
  int page() const { return txt_mc_->currentFrame(); }
  ClickBox& list() const { return *list_; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  GongLue();
  template <class T>
  friend T& rt::instanceOf();

  void choose(int id);
  void clickTopic(const rt::Json& topic);
  void pressPage(rt::MouseEvent& e);
  void clickBack();

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* mcc_ = nullptr;
  rt::MovieClip* txt_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* tuo_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;
  int nowID_ = 0;
  rt::Scope open_;
  rt::Scope drag_;
};
