/*
 * Each frame adds its length to a running total, then hands the registered workers that length and
 * the current UTC ticks. Additions go straight into the stepped list, while removals wait in a
 * second list until the next pass. The total is written to the preferences on pause and read back
 * on start and on resume. The static helpers keep no state of their own.
 */
#include "common/time/time_manager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/devices/clock.h"
#include "engine/devices/devices.h"
#include "engine/system/preferences.h"
#include "engine/time/frame_time.h"

namespace strandix {

namespace {

using Workers = std::vector<Ref<ITimeWorker>>;

bool Contains(const Workers& workers, const Ref<ITimeWorker>& worker) {
    return std::ranges::find(workers, worker) != workers.end();
}

auto SinceUnixEpoch() {
    return Devices::Current().clock.Now().time_since_epoch();
}

}  // namespace

void TimeManager::AddTimeWorker(Ref<ITimeWorker> worker) {
    if (!Contains(_runners, worker)) _runners.push_back(worker);
}

void TimeManager::RemoveTimeWorker(Ref<ITimeWorker> worker) {
    if (!Contains(_runnersWillRemove, worker)) _runnersWillRemove.push_back(worker);
}

Ref<ITimeWorker> TimeManager::GetTimeWorker(std::string_view workerId) const {
    for (const auto& worker : _runners) {
        if (worker && worker->GetWorkerId() == workerId) return worker;
    }
    return nullptr;
}

void TimeManager::OnUpdate() {
    const float deltaTime = Time::DeltaTime();
    // Reading the flag also clears it, so a single frame is left out of the total; the workers
    // still receive that frame's full length.
    if (!std::exchange(_skipFrame, false)) {
        _timeSpentInApp = std::clamp(_timeSpentInApp + deltaTime, 0.0f, std::numeric_limits<float>::max());
    }
    if (!_runners.empty()) StepWorkers(deltaTime);
}

void TimeManager::StepWorkers(float deltaTime) {
    // Read once, so that all workers in a pass see the same moment.
    const std::int64_t ticks = EpochOffset + Ticks(SinceUnixEpoch()).count();
    // Removal comes before stepping, so a worker asked to leave during a pass may still be stepped
    // in it.
    std::erase_if(_runners,
                  [this](const auto& worker) { return !worker || Contains(_runnersWillRemove, worker); });
    _runnersWillRemove.clear();

    // By index and up to the present count, since a worker may register another.
    for (std::size_t i = 0, count = _runners.size(); i < count; ++i) {
        // A copy, because a registration inside UpdateTime may reallocate the vector. It is tested
        // again below since that call may also have destroyed the worker.
        const Ref<ITimeWorker> worker = _runners[i];
        if (worker) worker->UpdateTime(deltaTime);
        if (worker) worker->UpdateTicks(ticks);
    }
}

void TimeManager::OnPause(bool paused) {
    if (paused) {
        Preferences::SetFloat(KeyTimeSpentInApp, _timeSpentInApp);
        Preferences::Save();
    } else {
        _skipFrame = true;
        LoadTimeSpent();
    }
}

void TimeManager::OnFocus(bool focused) {
    if (focused) _skipFrame = true;
}

void TimeManager::LoadTimeSpent() {
    _timeSpentInApp = Preferences::GetFloat(KeyTimeSpentInApp);
}

std::int64_t TimeManager::NowUtcTicks() {
    return std::chrono::floor<std::chrono::seconds>(SinceUnixEpoch()).count();
}

bool TimeManager::IsOverUseUtc(std::int64_t pastTime, std::int64_t duration) {
    // Strictly greater: a span of 50 from 100 still runs at 149 and has ended at 150.
    return pastTime + duration > NowUtcTicks();
}

bool TimeManager::IsOverUseLocal(std::int64_t pastTime, std::int64_t duration) {
    return IsOverUseUtc(pastTime, duration);
}

DateTime TimeManager::DateTimeFromUtcTicks(double unixTimeStamp) {
    return DateTime::AfterUnixEpoch(unixTimeStamp, DateTimeKind::Utc);
}

DateTime TimeManager::DateTimeFromLocalTicks(double unixTimeStamp) {
    return DateTime::AfterUnixEpoch(unixTimeStamp, DateTimeKind::Local);
}

std::string TimeManager::TicksUtcToDateTimeString(std::int64_t ticks) {
    return DateTimeFromUtcTicks(static_cast<double>(ticks)).ToString();
}

std::string TimeManager::TicksLocalToDateTimeString(std::int64_t ticks) {
    return DateTimeFromLocalTicks(static_cast<double>(ticks)).ToString();
}

}  // namespace strandix
