/*
 * Ties save keys to the game's static fields and moves values between the two through SavePrefs.
 * Three tables describe the keys: the record, the statistics, and keys without a field, which can
 * be looked up but are neither loaded nor written here. ReadAll fills the fields of the first two
 * tables, with defaults for what is missing, and then BringIntoRange repairs values outside their
 * bounds. WriteAll goes through the same tables in the same order and remembers the bytes and text
 * of the last save, so that unchanged fields cost little.
 */
#include "game/persistence/SaveLayout.h"

#include "game/battle/StageBalance.h"
#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/SaveCodec.h"
#include "game/screens/UIHero.h"
#include "game/screens/UISkin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace game {

namespace {

using GV = GameVariables;
using PP = PlayerProperties;
using HP = HeroProperties;
using E = SaveEncoding;

constexpr int kHeroes = HP::kHeroCount;
// The table keeps defaults as spans, which own nothing. These arrays live as long as the program,
// so the spans stay valid.
constexpr std::array<int, kHeroes> kZero30{};
constexpr std::array<int, kHeroes> kOne30 = detail::Filled<int, kHeroes>(1);
constexpr std::array<int, kHeroes> kMinusOne30 = detail::AllMinusOne();
constexpr std::array<float, kHeroes> kZeroF30{};
constexpr std::array<int, 6> kZero6{};
constexpr std::array<int, 3> kZero3{};

// The span points into `a`, so the array passed in must outlive the table; a temporary would leave
// the entry with a dangling default.
template <class T, std::size_t N>
std::span<const T> D(const std::array<T, N>& a) {
  return std::span<const T>(a);
}

// Built on the first call and not changed afterwards, so pointers to its entries, such as those
// Find gives out, stay valid. The type of each field must match its encoding: Read and Write ask
// the variant for exactly that type and do nothing when it holds another.
const std::vector<SaveEntry>& Table() {
  static const std::vector<SaveEntry> table{
      {"TutorialIndex", E::Int, &GV::TutorialIndex, 1.0},
      {"Rate", E::Int, &GV::m_Rate, 0.0},
      {"Ads", E::Int, &GV::m_RemoveAds, 0.0},
      {"Stage", E::Int, &GV::Stage, 1.0},
      {"Wave", E::Int, &GV::Wave, 1.0},
      {"Gold", E::Double, &GV::Gold, 0.0},
      {"Jewel", E::Double, &GV::Jewel, 0.0},
      {"Diamond", E::Double, &GV::Diamond, 0.0},
      {"Vip", E::Int, &GV::Vip, 0.0},
      {"AutoTime", E::IntArray, std::span<int>(GV::AutoTime), D(kZero3)},
      {"UnlockIndex", E::Int, &GV::UnlockIndex, 0.0},
      {"Unlocks", E::IntArray, std::span<int>(GV::Unlocks), D(kMinusOne30)},
      {"VipProperty", E::FloatArray, std::span<float>(GV::VipProperty), D(GV::kDefaultVipProperty)},
      {"BossFight", E::Int, &GV::BossFight, 3.0},
      {"NormalTime", E::Int, &GV::NormalTime, 10800.0},
      {"SpecialTime", E::Int, &GV::SpecialTime, 21600.0},
      {"Achivement", E::DoubleArray, std::span<double>(GV::Achivement), D(GV::kDefaultAchivement)},
      {"MonsterKilled", E::Int, &GV::MonsterKilled, 0.0},
      {"BossKilled", E::Int, &GV::BossKilled, 0.0},
      {"TapCount", E::Int, &GV::TapCount, 0.0},
      {"TapAngel", E::Int, &GV::TapAngel, 0.0},
      {"MaxBossUnlockHero", E::Int, &GV::MaxBossUnlockHero, 1.0},
      {"IntCountBossKilledUnlockHero", E::Int, &GV::IntCountBossKilledUnlockHero, 0.0},
      {"isAuto", E::Bool, &PP::isAuto, 0.0},
      {"PlayerLevel", E::Double, &PP::PlayerLevel, 1.0},
      {"PlayerSkinUnlock", E::IntArray, std::span<int>(PP::PlayerSkinUnlock), D(kZero6)},
      {"PlayerSkinLevel", E::IntArray, std::span<int>(PP::PlayerSkinLevel), D(kZero6)},
      {"PlayerSkinTime", E::IntArray, std::span<int>(PP::PlayerSkinTime), D(kZero6)},
      {"PlayerSkinProperty", E::IntArray, std::span<int>(PP::PlayerSkinProperty), D(PP::kDefaultSkinProperty)},
      {"HeroLevel", E::IntArray, std::span<int>(HP::HeroLevel), D(kZero30)},
      {"HeroUnlock", E::IntArray, std::span<int>(HP::HeroUnlock.raw), D(kZero30)},
      {"HeroArmyRank", E::IntArray, std::span<int>(HP::HeroArmyRank.raw), D(kOne30)},
      {"HeroStarArmyRank", E::IntArray, std::span<int>(HP::HeroStarArmyRank.raw), D(kZero30)},
      {"HeroArmyRankDamage", E::FloatArray, std::span<float>(HP::HeroArmyRankDamage.raw), D(kZeroF30)},
      {"HeroSoul", E::IntArray, std::span<int>(HP::HeroSoul.raw), D(kZero30)},
      {"HeroItem", E::IntArray, std::span<int>(HP::HeroItem.raw), D(kZero30)},
  };
  return table;
}

// After the 36 and apart from them: an older build neither reads nor writes these.
const std::vector<SaveEntry>& Statistics() {
  using S = GameStatistics;
  // StatStageByHour has an empty default span, which makes Fill put 0 into each hour that was not
  // read.
  static const std::vector<SaveEntry> stats{
      {"StatPlaySeconds", E::Int, &S::PlaySeconds, 0.0},
      {"StatCriticalHits", E::Int, &S::CriticalHits, 0.0},
      {"StatBestStage", E::Int, &S::BestStage, 1.0},
      {"StatGoldEarned", E::Double, &S::GoldEarned, 0.0},
      {"StatDiamondEarned", E::Double, &S::DiamondEarned, 0.0},
      {"StatDiamondSpent", E::Double, &S::DiamondSpent, 0.0},
      {"StatJewelEarned", E::Double, &S::JewelEarned, 0.0},
      {"StatJewelSpent", E::Double, &S::JewelSpent, 0.0},
      {"StatStageByHour", E::IntArray, std::span<int>(S::StageByHour), std::span<const int>()},
  };
  return stats;
}

// With no field behind them, Write returns false for these entries and Read stores nothing. They
// are listed so that Find knows the keys, which is what lets an exported save contain them.
const std::vector<SaveEntry>& Others() {
  static const std::vector<SaveEntry> others{
      {"FirstSave", E::Int, std::monostate{}, 0.0},
      {"OfflineGold", E::Stamp, std::monostate{}, std::monostate{}},
      {"DaySave", E::Int, std::monostate{}, 0.0},
      {"day", E::Int, std::monostate{}, 0.0},
  };
  return others;
}

// Keeps what was read, takes the defaults for the rest, drops the excess.
template <class T, class U>
void Fill(std::span<T> field, const std::optional<std::vector<U>>& read, std::span<const T> defaults) {
  // For a field of 6 entries and 4 values read, entries 0 to 3 come from the save and 4 and 5 from
  // the defaults. With 8 values read the last two are dropped, and with no value at all n is 0 and
  // the whole field takes its defaults.
  const size_t n = read ? std::min(read->size(), field.size()) : 0;
  for (size_t i = 0; i < field.size(); ++i) {
    T v = i < n ? static_cast<T>((*read)[i]) : (i < defaults.size() ? defaults[i] : T{});
    if constexpr (std::is_floating_point_v<T>) {
      // Just NaN is replaced here; an infinite entry is kept and left to BringIntoRange.
      if (i < n && std::isnan(v)) v = i < defaults.size() ? defaults[i] : T{};
    }
    field[i] = v;
  }
}

double Scalar(const SaveEntry& e) {
  auto* d = std::get_if<double>(&e.defaults);
  return d ? *d : 0.0;
}

// Gives an empty span when the defaults are of another type, and Fill then falls back to zeros.
template <class T>
std::span<const T> Span(const SaveEntry& e) {
  auto* s = std::get_if<std::span<const T>>(&e.defaults);
  return s ? *s : std::span<const T>();
}

// Meant for values that compare normally. std::clamp does not cater for NaN, so floating-point
// callers must replace NaN beforehand.
template <class T>
void Clamp(T& v, T lo, T hi) {
  v = std::clamp(v, lo, hi);
}

}  // namespace

std::span<const SaveEntry> SaveLayout::Entries() { return Table(); }

std::span<const SaveEntry> SaveLayout::OtherKeys() { return Others(); }

std::span<const SaveEntry> SaveLayout::StatisticsKeys() { return Statistics(); }

// Searches the lists one after the other and compares the characters of the key, not its address.
// The result points into a static table, so the caller may keep it and must not free it.
const SaveEntry* SaveLayout::Find(std::string_view key) {
  for (const auto* list : {&Table(), &Statistics(), &Others()})
    for (const auto& e : *list)
      if (key == e.key) return &e;
  return nullptr;
}

// Returns false both when the entry has no field of the type its encoding asks for and when the
// setter fails. The null check on `f` comes first, so a mismatched entry is never dereferenced.
bool SaveLayout::Write(const SaveEntry& e, SavePrefs& prefs) {
  switch (e.encoding) {
    case E::Int: {
      auto* f = std::get_if<int*>(&e.field);
      return f && prefs.SetInt(e.key, **f);
    }
    case E::Bool: {
      auto* f = std::get_if<bool*>(&e.field);
      return f && prefs.SetBool(e.key, **f);
    }
    case E::Double: {
      auto* f = std::get_if<double*>(&e.field);
      return f && prefs.SetDouble(e.key, **f);
    }
    case E::IntArray: {
      auto* f = std::get_if<std::span<int>>(&e.field);
      return f && prefs.SetIntArray(e.key, *f);
    }
    case E::FloatArray: {
      auto* f = std::get_if<std::span<float>>(&e.field);
      return f && prefs.SetFloatArray(e.key, *f);
    }
    case E::DoubleArray: {
      auto* f = std::get_if<std::span<double>>(&e.field);
      return f && prefs.SetDoubleArray(e.key, *f);
    }
    case E::Stamp: return false;
  }
  return false;
}

namespace {

// A stored text is made from the field's bytes alone: a save that finds them as they were when
// last formatted hands on the text made then, and the store still compares that with what the
// file holds. Most of a save's keys have not changed since the last; when the store has not
// changed since the last save either, it is not asked at all about a field whose bytes it was
// handed then.
struct Formatted {
  // A copy, not a view: the field itself changes during play, and the comparison needs its state
  // at the last save.
  std::vector<std::byte> bytes;
  // Stays empty for entries stored as integers, which need no formatting.
  std::string text;
  // Says whether `bytes` can be relied on. It is false before the first save and again after a
  // value that could not be encoded.
  bool made = false;
};

// The result is a view of the live field, valid for as long as the field is and changing with it.
// It is empty when the entry has no field of the type its encoding asks for.
std::span<const std::byte> BytesOf(const SaveEntry& e) {
  switch (e.encoding) {
    case E::Int:
      if (auto* f = std::get_if<int*>(&e.field)) return std::as_bytes(std::span<const int>(*f, 1));
      break;
    case E::Bool:
      if (auto* f = std::get_if<bool*>(&e.field)) return std::as_bytes(std::span<const bool>(*f, 1));
      break;
    case E::Double:
      if (auto* f = std::get_if<double*>(&e.field)) return std::as_bytes(std::span<const double>(*f, 1));
      break;
    case E::IntArray:
      if (auto* f = std::get_if<std::span<int>>(&e.field)) return std::as_bytes(*f);
      break;
    case E::FloatArray:
      if (auto* f = std::get_if<std::span<float>>(&e.field)) return std::as_bytes(*f);
      break;
    case E::DoubleArray:
      if (auto* f = std::get_if<std::span<double>>(&e.field)) return std::as_bytes(*f);
      break;
    default: break;
  }
  return {};
}

// Dereferences the variant without a check, so the entry must hold the field type of its encoding.
// WriteRemembered ensures that by leaving early when BytesOf finds nothing.
std::optional<std::string> TextOf(const SaveEntry& e) {
  switch (e.encoding) {
    case E::Double: return SaveCodec::FormatDouble(**std::get_if<double*>(&e.field));
    case E::IntArray: return SaveCodec::EncodeIntArray(*std::get_if<std::span<int>>(&e.field));
    case E::FloatArray: return SaveCodec::EncodeFloatArray(*std::get_if<std::span<float>>(&e.field));
    // The one encoder here that may refuse its values. No error text is asked for, because the
    // caller then goes through Write, where SavePrefs reports the reason.
    case E::DoubleArray: return SaveCodec::EncodeDoubleArray(*std::get_if<std::span<double>>(&e.field), e.key, nullptr);
    default: return std::nullopt;
  }
}

// storeHoldsLast: the store is the one the last save wrote to, unchanged since.
void WriteRemembered(const SaveEntry& e, SavePrefs& prefs, Formatted& last, bool storeHoldsLast) {
  const std::span<const std::byte> bytes = BytesOf(e);
  if (bytes.empty()) {
    SaveLayout::Write(e, prefs);
    return;
  }
  // Comparing bytes is stricter than comparing numbers: 0.0 and -0.0 count as different, so a
  // change that could alter the text is not missed, and a NaN with unchanged bits counts as the
  // same. The sizes are compared first because memcmp reads that many bytes from both sides.
  const bool same = last.made && bytes.size() == last.bytes.size() &&
                    std::memcmp(bytes.data(), last.bytes.data(), bytes.size()) == 0;
  if (same && storeHoldsLast) return;
  // Integers have no text to reuse, so they go to the store whenever the shortcut above did not
  // apply. Their bytes are kept just so that the next save can take that shortcut.
  if (e.storedAsInt()) {
    SaveLayout::Write(e, prefs);
    last.bytes.assign(bytes.begin(), bytes.end());
    last.made = true;
    return;
  }
  if (!same) {
    std::optional<std::string> text = TextOf(e);
    if (!text) {
      SaveLayout::Write(e, prefs);  // it tells why
      // Forgets the earlier state, so the next save tries to encode the field again instead of
      // handing on an older text.
      last.made = false;
      return;
    }
    last.bytes.assign(bytes.begin(), bytes.end());
    last.text = std::move(*text);
    last.made = true;
  }
  // Also reached with unchanged bytes when the store may have changed since: the remembered text
  // is handed over again, without formatting it anew.
  prefs.SetText(e.key, last.text);
}

}  // namespace

void SaveLayout::WriteAll(SavePrefs& prefs) {
  // One slot for each entry, found by position: with 36 record entries the first statistic uses
  // slot 36. Both loops below must therefore run in the same order on each call, or a field would
  // be compared with the bytes of another.
  static std::vector<Formatted> last(Table().size() + Statistics().size());
  // The store's mark right after the last save's writes. A transaction has checked the file
  // for other writers; outside one the store is asked about every key.
  static uint64_t markAfterLast = 0;
  const engine::SettingsStore& store = prefs.store();
  // Decided once before the first write, because the writes below may move the mark themselves.
  const bool storeHoldsLast = store.InTransaction() && store.changeMark() == markAfterLast;
  size_t i = 0;
  for (const auto& e : Table()) WriteRemembered(e, prefs, last[i++], storeHoldsLast);
  for (const auto& e : Statistics()) WriteRemembered(e, prefs, last[i++], storeHoldsLast);
  // Taken after both loops, so this save's own writes do not look like a foreign change to the
  // next one.
  markAfterLast = store.changeMark();
}

// A value of the wrong kind or with broken text arrives from SavePrefs as nullopt, just like a
// missing one, so both take the default by the same path.
void SaveLayout::Read(const SaveEntry& e, SavePrefs& prefs) {
  // A missing or unreadable value takes its default rather than 0: a save of an older build,
  // or one edited by hand, still starts a sound game.
  switch (e.encoding) {
    case E::Int:
      if (auto* f = std::get_if<int*>(&e.field)) **f = prefs.GetInt(e.key).value_or(static_cast<int>(Scalar(e)));
      break;
    case E::Bool:
      // The default is a double here too: 1.0 means true and anything else false.
      if (auto* f = std::get_if<bool*>(&e.field)) **f = prefs.GetBool(e.key).value_or(Scalar(e) == 1.0);
      break;
    case E::Double:
      if (auto* f = std::get_if<double*>(&e.field)) **f = prefs.GetDouble(e.key).value_or(Scalar(e));
      break;
    case E::IntArray:
      if (auto* f = std::get_if<std::span<int>>(&e.field)) Fill(*f, prefs.GetIntArray(e.key), Span<int>(e));
      break;
    case E::FloatArray:
      if (auto* f = std::get_if<std::span<float>>(&e.field)) Fill(*f, prefs.GetFloatArray(e.key), Span<float>(e));
      break;
    case E::DoubleArray:
      if (auto* f = std::get_if<std::span<double>>(&e.field)) Fill(*f, prefs.GetDoubleArray(e.key), Span<double>(e));
      break;
    case E::Stamp: break;
  }
  HP::CountedRewritten();  // a hero table may have been filled through its raw array
}

// The range check has to wait for both tables, since it compares the best stage, a statistic, with
// the stage from the record. Until it has run the fields may hold whatever the file held.
void SaveLayout::ReadAll(SavePrefs& prefs) {
  for (const auto& e : Table()) Read(e, prefs);
  for (const auto& e : Statistics()) Read(e, prefs);
  BringIntoRange();
}

// Works on the fields alone and in a fixed order, as some limits depend on values repaired
// earlier. Values already in range are left as they are.
void SaveLayout::BringIntoRange() {
  // Counters only ever grow by small steps; a billion is past any real game and leaves the
  // increments of even the longest session far from the end of an int.
  constexpr int kCeiling = kCounterCeiling;
  // A counter read as -5 becomes 0, and one of 2000000000 becomes 1000000000.
  for (int* counter : {&GV::MonsterKilled, &GV::BossKilled, &GV::TapCount, &GV::TapAngel,
                       &GV::IntCountBossKilledUnlockHero, &GV::BossFight, &GV::NormalTime, &GV::SpecialTime})
    Clamp(*counter, 0, kCeiling);
  Clamp(GV::Stage, 1, kCeiling);  // Stage mod 5 picks a background
  Clamp(GV::MaxBossUnlockHero, 1, kCeiling);
  Clamp(GV::Wave, 1, 10);
  Clamp(GV::TutorialIndex, 1, 14);  // 14: the guide is over
  Clamp(GV::UnlockIndex, 0, 15);
  Clamp(GV::Vip, 0, 3);
  Clamp(GV::m_Rate, 0, 1);
  Clamp(GV::m_RemoveAds, 0, 1);
  for (int& t : GV::AutoTime) Clamp(t, 0, kCeiling);
  // Two states are allowed, 1 and -1, so a 0 or a 7 from the file turns into -1, which is also the
  // default.
  for (int& u : GV::Unlocks) u = u == 1 ? 1 : -1;
  // An infinite amount becomes 0 rather than the ceiling, so a broken value does not turn into the
  // greatest possible wealth.
  for (double* amount : {&GV::Gold, &GV::Jewel, &GV::Diamond})
    *amount = std::isfinite(*amount) ? std::clamp(*amount, 0.0, StageBalance::kAmountCeiling) : 0;
  // NaN needs its own test: `NaN < 1` is false, and the std::min below would let it through as
  // well.
  if (!std::isfinite(PP::PlayerLevel) || PP::PlayerLevel < 1) PP::PlayerLevel = 1;
  PP::PlayerLevel = std::min(PP::PlayerLevel, static_cast<double>(kCeiling));
  for (int& u : PP::PlayerSkinUnlock) Clamp(u, 0, 1);
  for (int& l : PP::PlayerSkinLevel) Clamp(l, 0, UISkin::kMaxLevel);
  for (int& t : PP::PlayerSkinTime) Clamp(t, 0, kCeiling);
  for (int& p : PP::PlayerSkinProperty) Clamp(p, 0, kCeiling);
  for (int& l : HP::HeroLevel) Clamp(l, 0, UIHero::kMaxLevel);
  for (int& u : HP::HeroUnlock.raw) Clamp(u, 0, 1);
  for (int& s : HP::HeroSoul.raw) Clamp(s, 0, kCeiling);
  for (int& i : HP::HeroItem.raw) Clamp(i, 0, kCeiling);
  using S = GameStatistics;
  // These totals have a floor but no ceiling: any finite amount from 0 upwards is kept.
  for (double* amount : {&S::GoldEarned, &S::DiamondEarned, &S::DiamondSpent, &S::JewelEarned, &S::JewelSpent})
    if (!std::isfinite(*amount) || *amount < 0) *amount = 0;
  for (int* count : {&S::PlaySeconds, &S::CriticalHits}) Clamp(*count, 0, kCeiling);
  // Must come after Stage has been clamped. The stage is the lower bound here, and std::clamp
  // requires that it is not above the upper one. With Stage 40 and a best stage of 1, the best
  // stage becomes 40.
  Clamp(S::BestStage, GV::Stage, kCeiling);  // a save older than the counter: its stage is the best known
  for (int& stage : S::StageByHour) Clamp(stage, 0, kCeiling);
  // The default of each entry is also its least value, so an entry below it or not finite goes
  // back to that default.
  for (size_t i = 0; i < GV::Achivement.size(); ++i) {
    const double first = GV::kDefaultAchivement[i];
    if (!std::isfinite(GV::Achivement[i]) || GV::Achivement[i] < first) GV::Achivement[i] = first;
  }
  for (size_t i = 0; i < GV::VipProperty.size(); ++i)
    if (!std::isfinite(GV::VipProperty[i])) GV::VipProperty[i] = GV::kDefaultVipProperty[i];
  // Entry 3 scales the angel's waiting time: zero or less would schedule it without end.
  if (!(GV::VipProperty[3] > 0)) GV::VipProperty[3] = GV::kDefaultVipProperty[3];
  // Runs after the non-finite entries were replaced, otherwise an infinite factor would end up at
  // the ceiling instead of its default. Entry 3 is positive by now and stays so, as clamping
  // cannot carry it to zero.
  for (float& v : GV::VipProperty) Clamp(v, -kFactorCeiling, kFactorCeiling);
  for (int& rank : HP::HeroArmyRank.raw) Clamp(rank, 1, 5);
  // Unlike the other hero tables, this one may hold -1, so the lower bound is not 0.
  for (int& stars : HP::HeroStarArmyRank.raw) Clamp(stars, -1, 5);
  for (float& d : HP::HeroArmyRankDamage.raw) d = std::isfinite(d) ? std::clamp(d, -kFactorCeiling, kFactorCeiling) : 0;
  HP::CountedRewritten();  // the hero tables were written whole, past their counts
}

}  // namespace game
