/*
 * Simulates loading and showing ads with timers that move only in Update. An ad goes from idle
 * through loading to loaded, and returns to idle when a load fails or StartShowing accepts its
 * Show; one card shows at a time. Update counts the loads down first, then the card, and
 * FinishShowing fires the closing events. Interstitials belong to the caller: they reach the
 * service through a shared slot that its destructor nulls, while the service tracks them weakly
 * and counts those loading.
 */
#include "platform/services/LocalAds.h"

#include <cmath>

namespace engine {

namespace {

enum class LoadState { Idle, Loading, Loaded };

// Copies the handler first: it may replace itself or drop the object that holds it.
template <typename Fn, typename... Args>
void Fire(const Fn& fn, Args&&... args) {
    Fn copy = fn;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

class LocalAds::LocalInterstitial : public Interstitial, public std::enable_shared_from_this<LocalInterstitial> {
public:
    LocalInterstitial(std::shared_ptr<LocalAds*> owner, std::string unit)
        : owner_(std::move(owner)), unit_(std::move(unit)) {}
    ~LocalInterstitial() override {
        // An ad dropped in mid-load must give its count back, or Update would go on walking the
        // list with nothing loading.
        if (*owner_ && state_ == LoadState::Loading) --(*owner_)->loadingInterstitials_;
    }

    // The game may keep an ad past the service's end: then it stays unloaded.
    void Load() override {
        if (*owner_ && state_ == LoadState::Idle) {
            state_ = LoadState::Loading;
            left_ = (*owner_)->options_.loadSeconds;
            ++(*owner_)->loadingInterstitials_;
        }
    }
    bool IsLoaded() const override { return state_ == LoadState::Loaded; }
    void Show() override {
        if (!*owner_ || state_ != LoadState::Loaded) return;
        // The service shares ownership while the card is up, so the closed handler still fires if
        // the game lets go of the ad. A refused Show leaves the ad loaded for another try.
        if ((*owner_)->StartShowing(AdKind::Interstitial, unit_, shared_from_this())) state_ = LoadState::Idle;
    }

    void Advance(float dt) {
        if (state_ != LoadState::Loading) return;
        left_ -= dt;
        // With loadSeconds at 0 the load still waits for the next Update, which completes it even
        // with a dt of 0.
        if (left_ > 0.0f) return;
        --(*owner_)->loadingInterstitials_;
        if ((*owner_)->failLoading_) {
            // Idle is set and the count lowered before the handler runs, so the handler can call
            // Load again at once.
            state_ = LoadState::Idle;
            Fire(OnAdFailedToLoad, (*owner_)->failMessage_);
        } else {
            state_ = LoadState::Loaded;
        }
    }

private:
    std::shared_ptr<LocalAds*> owner_;  // null once the service is gone
    std::string unit_;
    LoadState state_ = LoadState::Idle;
    float left_ = 0.0f;
};

class LocalAds::LocalRewardedVideo : public RewardedVideo {
public:
    explicit LocalRewardedVideo(LocalAds& owner) : owner_(owner) {}

    void Load(std::string_view adUnitId) override {
        // While an ad is loading or loaded, another Load changes only the unit; the timer does not
        // restart.
        unit_ = std::string(adUnitId);
        if (state_ == LoadState::Idle) {
            state_ = LoadState::Loading;
            left_ = owner_.options_.loadSeconds;
        }
    }
    bool IsLoaded() const override { return state_ == LoadState::Loaded; }
    void Show() override {
        if (state_ != LoadState::Loaded) return;
        if (owner_.StartShowing(AdKind::RewardedVideo, unit_, nullptr)) state_ = LoadState::Idle;
    }

    void Advance(float dt) {
        if (state_ != LoadState::Loading) return;
        left_ -= dt;
        if (left_ > 0.0f) return;
        if (owner_.failLoading_) {
            state_ = LoadState::Idle;
            Fire(OnAdFailedToLoad, owner_.failMessage_);
        } else {
            state_ = LoadState::Loaded;
            Fire(OnAdLoaded);
        }
    }

private:
    LocalAds& owner_;
    std::string unit_;
    LoadState state_ = LoadState::Idle;
    float left_ = 0.0f;
};

LocalAds::LocalAds() : LocalAds(Options{}) {}

LocalAds::LocalAds(const Options& options)
    : options_(options), self_(std::make_shared<LocalAds*>(this)), video_(std::make_unique<LocalRewardedVideo>(*this)) {}

// This runs before the members are destroyed, so an ad released along with showingInterstitial_
// already finds null and leaves the counter alone.
LocalAds::~LocalAds() { *self_ = nullptr; }

void LocalAds::Initialize(std::string_view appId) {
    initialized_ = true;
    appId_ = std::string(appId);
}

std::shared_ptr<Interstitial> LocalAds::CreateInterstitial(std::string_view adUnitId) {
    auto ad = std::make_shared<LocalInterstitial>(self_, std::string(adUnitId));
    // Expired entries are dropped here as well, because Update prunes the list only while
    // something loads.
    DropGoneInterstitials();
    interstitials_.push_back(ad);
    return ad;
}

void LocalAds::DropGoneInterstitials() {
    std::erase_if(interstitials_, [](const std::weak_ptr<LocalInterstitial>& weak) { return weak.expired(); });
}

RewardedVideo& LocalAds::GetRewardedVideo() { return *video_; }

void LocalAds::SetFailLoading(bool fail, std::string message) {
    failLoading_ = fail;
    failMessage_ = std::move(message);
}

bool LocalAds::StartShowing(AdKind kind, const std::string& unit, std::shared_ptr<Interstitial> keepAlive) {
    if (IsShowing()) return false;
    showing_ = kind;
    showingUnit_ = unit;
    secondsLeft_ = options_.showSeconds;
    closeEarly_ = false;
    showingInterstitial_ = std::move(keepAlive);
    return true;
}

void LocalAds::CloseEarly() {
    if (IsShowing()) closeEarly_ = true;
}

void LocalAds::Update(float dt) {
    // The negated test also catches NaN. A bad step becomes 0 instead of ending the call, so an
    // early close is still delivered.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;

    // Loads first, over the ads there now, held for the pass: ads created by handlers start
    // counting next frame, and one a handler drops still finishes its frame. This runs every
    // frame: it walks the ads only while one loads, and keeps its list between frames.
    if (loadingInterstitials_ > 0) {
        std::vector<std::shared_ptr<LocalInterstitial>> live = std::move(advancing_);
        DropGoneInterstitials();
        // No lock() gives null here, as the expired entries have just been erased.
        for (const auto& weak : interstitials_) live.push_back(weak.lock());
        for (auto& ad : live) ad->Advance(dt);
        live.clear();
        advancing_ = std::move(live);
    }
    video_->Advance(dt);

    if (!IsShowing()) return;
    if (!closeEarly_) {
        // A card put up by a handler earlier in this same Update loses this dt too: 5 s with a
        // step of 0.5 starts at 4.5.
        secondsLeft_ -= dt;
        if (secondsLeft_ > 0.0f) return;
    }
    FinishShowing();
}

void LocalAds::FinishShowing() {
    AdKind kind = showing_;
    bool rewarded = !closeEarly_;
    // The local pointer keeps the ad alive until its handler returns. All showing state is cleared
    // before any event fires, so a handler may show another ad without having it wiped afterwards.
    std::shared_ptr<Interstitial> interstitial = std::move(showingInterstitial_);
    showing_ = AdKind::None;
    showingUnit_.clear();
    secondsLeft_ = 0.0f;
    closeEarly_ = false;
    if (kind == AdKind::Interstitial) {
        if (interstitial) Fire(interstitial->OnAdClosed);
    } else if (kind == AdKind::RewardedVideo) {
        if (rewarded) Fire(video_->OnAdRewarded);
        Fire(video_->OnAdClosed);
    }
}

}  // namespace engine
