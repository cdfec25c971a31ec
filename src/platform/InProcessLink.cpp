#include "platform/InProcessLink.h"

#include <utility>

namespace corvex::platform {

struct InProcessLink::State {
    Clock* clock = nullptr;
    std::vector<std::uint8_t> toProgram;
    std::vector<std::uint8_t> fromProgram;
    std::function<void(std::span<const std::uint8_t>)> handler;
    LineSettings settings;
    bool rts = false;
    bool open = false;
    bool gone = false;
};

namespace {

class LinkEnd final : public Transport {
public:
    explicit LinkEnd(std::shared_ptr<InProcessLink::State> state) : state_(std::move(state)) {
        state_->open = true;
    }
    ~LinkEnd() override { state_->open = false; }

    PortError write(std::span<const std::uint8_t> bytes) override {
        if (state_->gone)
            return PortError::Vanished;
        state_->fromProgram.insert(state_->fromProgram.end(), bytes.begin(), bytes.end());
        if (state_->handler)
            state_->handler(bytes);
        return PortError::None;
    }

    PortError read(std::vector<std::uint8_t>& out, Micros wait) override {
        if (state_->gone)
            return PortError::Vanished;
        if (state_->toProgram.empty() && wait > Micros(0) && state_->clock)
            state_->clock->sleepFor(wait);
        out.insert(out.end(), state_->toProgram.begin(), state_->toProgram.end());
        state_->toProgram.clear();
        return state_->gone ? PortError::Vanished : PortError::None;
    }

    PortError setRts(bool on) override {
        if (state_->gone)
            return PortError::Vanished;
        state_->rts = on;
        return PortError::None;
    }

    PortError configure(const LineSettings& settings) override {
        if (state_->gone)
            return PortError::Vanished;
        state_->settings = settings;
        return PortError::None;
    }

    void discardInput() override { state_->toProgram.clear(); }
    void discardOutput() override {}

private:
    std::shared_ptr<InProcessLink::State> state_;
};

} // namespace

InProcessLink::InProcessLink(Clock* clock) : state_(std::make_shared<State>()) {
    state_->clock = clock;
}

PortOpening InProcessLink::open() {
    if (state_->gone)
        return {nullptr, PortError::NoSuchDevice};
    if (state_->open)
        return {nullptr, PortError::InUse};
    return {std::make_unique<LinkEnd>(state_), PortError::None};
}

PortFactory InProcessLink::factory(int comNo) {
    return [link = *this, comNo](int asked) mutable {
        return asked == comNo ? link.open() : PortOpening{nullptr, PortError::NoSuchDevice};
    };
}

void InProcessLink::send(std::span<const std::uint8_t> bytes) {
    state_->toProgram.insert(state_->toProgram.end(), bytes.begin(), bytes.end());
}

void InProcessLink::send(std::string_view text) {
    send(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> InProcessLink::takeReceived() {
    return std::exchange(state_->fromProgram, {});
}

void InProcessLink::onReceive(std::function<void(std::span<const std::uint8_t>)> handler) {
    state_->handler = std::move(handler);
}

bool InProcessLink::rts() const {
    return state_->rts;
}

const LineSettings& InProcessLink::settings() const {
    return state_->settings;
}

bool InProcessLink::isOpen() const {
    return state_->open;
}

void InProcessLink::disconnect() {
    state_->gone = true;
    state_->toProgram.clear();
}

} // namespace corvex::platform
