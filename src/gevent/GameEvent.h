/*
 * Carries a type text and up to four JSON values from a sender to its listeners. The class gives
 * the values no meaning of their own, so each sender and its listeners must agree on what every
 * slot holds. The constants are the type texts to send and to listen for.
 */
#pragma once
// The one event type the client's own objects send each other: scene moves, list
// taps, closes, loader completions, camp-war socket states. It neither bubbles nor
// can be cancelled; listeners tell events apart by the type text alone.
#include <string>

#include "platform/Events.h"
#include "platform/Json.h"

class GameEvent : public rt::Event {
 public:
  // In the initializers the name inside std::move is the parameter, which hides the member of the
  // same name. Slots that are not passed hold a default Json.
  explicit GameEvent(std::string type, rt::Json data = {}, rt::Json dataI = {}, rt::Json dataII = {},
                     rt::Json dataIII = {})
      : rt::Event(std::move(type)), data(std::move(data)), dataI(std::move(dataI)), dataII(std::move(dataII)),
        dataIII(std::move(dataIII)) {}

  // The bag shows how the use of the slots differs: its CLICK_THIS handler reads the row here and
  // the row's type in `dataI`, while its CLICK_EQUIP handler reads a template here, the record in
  // `dataI` and the type in `dataII`.
  rt::Json data;
  rt::Json dataI;
  rt::Json dataII;
  rt::Json dataIII;

  static constexpr const char* LOAD_SWF = "LOAD_SWF";
  static constexpr const char* GO_TO_ROOM = "GO_TO_ROOM";
  static constexpr const char* GO_TO_Forecourt = "GO_TO_Forecourt";
  static constexpr const char* GO_TO_Mountain = "GO_TO_Mountain";
  static constexpr const char* GO_TO_RefinRoom = "GO_TO_RefinRoom";
  static constexpr const char* GO_TO_Export = "GO_TO_Export";
  static constexpr const char* SOCKETCONNECT = "SOCKETCONNECT";
  static constexpr const char* SOCKETCLOSE = "SOCKETCLOSE";
  static constexpr const char* SOCKETDATA = "SOCKETDATA";
  static constexpr const char* SOCKETERROR = "SOCKETERROR";
  static constexpr const char* CLICK_THIS = "CLICK_THIS";
  static constexpr const char* CLICK_USE = "CLICK_USE";
  static constexpr const char* CLICK_NO = "CLICK_NO";
  static constexpr const char* CLICK_STUDY = "CLICK_STUDY";
  static constexpr const char* CLICK_BAI = "CLICK_BAI";
  static constexpr const char* JOIN_GAME = "JOIN_GAME";
  static constexpr const char* COMPOSE_EQUIP_CRYSTAL = "COMPOSE_EQUIP_CRYSTAL";
  static constexpr const char* COMPOSE_THIS = "COMPOSE_THIS";
  static constexpr const char* CLICK_EQUIP = "CLICK_EQUIP";
  static constexpr const char* LOAD_CONFIG_COMPLETE = "LOAD_CONFIG_COMPLETE";
  static constexpr const char* OVER_CREAT = "OVER_CREAT";
  static constexpr const char* GET_HONGBAO = "GET_HONGBAO";
  static constexpr const char* GET_HONGBAO2 = "GET_HONGBAO2";
  static constexpr const char* GET_HONGBAO3 = "GET_HONGBAO3";
  // The bag fills this one differently by row: a picked "Thing" sends its id, the id marked before
  // and the count, while a fruit, seed or soul sends its whole row in `data`.
  static constexpr const char* SELECK_THING = "SELECK_THING";
  static constexpr const char* MOVE_THING = "MOVE_THING";
  // The text differs in case from the constant's name, so a listener registered with a literal
  // "CLOSE" would not match.
  static constexpr const char* CLOSE = "Close";
  static constexpr const char* GIVE_GIFT = "GIVE_GIFT";
  static constexpr const char* EVENT_OVER = "EVENT_OVER";
  static constexpr const char* DelRobEnemy = "DelRobEnemy";
  static constexpr const char* RobEnemy = "RobEnemy";
  static constexpr const char* MODIFY_NAME = "MODIFY_NAME";
  static constexpr const char* SELECT_BOOK = "SELECT_BOOK";
  static constexpr const char* GAME_OVER = "GAME_OVER";
  static constexpr const char* SHARE_OK = "ShareOK";
};
