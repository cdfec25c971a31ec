/*
 * Simulates the board the PC talks to over the serial line. Bytes from receive are timed on the
 * input line and fed one at a time: between exchanges they build a command key, looked up in the
 * command table for the chip's core, and the handler found runs through an Exchange. The handler
 * may ask for parameter bytes (a continuation), send a reply in portions (each further portion
 * waits for the PC's end mark) or run a stream of items. Output bytes queue with due times and are
 * handed out by takeOutput. Armed faults bend an exchange, and expire ends ones that time out.
 */
#include "sim/Board.h"

#include "sim/Commands.h"

#include <algorithm>

namespace corvex::sim {

namespace {

// How long the line stays quiet before a cut exchange is over: the PC has given up waiting
// and whatever comes next is new.
constexpr Micros kCutQuiet{500'000};

} // namespace

Board::Board(BoardConfig config) : timing_(config.timing), chip_(std::move(config.chip)) {
    state_.identity = std::move(config.identity);
    if (config.standardCommands)
        installStandardCommands(commands_);
    else
        installLinkCommands(commands_);
}

// With inputByteTime 100 µs and three bytes at now 0, inputFree_ becomes 100, 200 and 300 µs, so
// the bytes are fed at those times; a zero byte time feeds them all at now.
void Board::receive(std::span<const std::uint8_t> bytes, Micros now) {
    for (std::uint8_t byte : bytes) {
        Micros at = now;
        if (timing_.inputByteTime.count() > 0) {
            inputFree_ =
                std::max<std::chrono::nanoseconds>(now, inputFree_) + timing_.inputByteTime;
            at = std::chrono::ceil<Micros>(inputFree_);
        }
        feed(byte, at);
    }
}

void Board::receive(std::string_view text, Micros now) {
    const Bytes bytes = bytesOf(text);
    receive(bytes, now);
}

// Only bytes whose due time has come are taken; later ones stay queued, in order.
Bytes Board::takeOutput(Micros now) {
    expire(now);
    Bytes out;
    while (!output_.empty() && output_.front().first <= now) {
        out.push_back(output_.front().second);
        output_.pop_front();
    }
    return out;
}

std::optional<Micros> Board::nextOutputTime() const {
    if (output_.empty())
        return readDeadline_ ? std::optional<Micros>(*readDeadline_ + Micros(1)) : std::nullopt;
    return output_.front().first;
}

void Board::advance(Micros now) {
    expire(now);
}

bool Board::idle() const {
    return !inExchange_ && letters_.empty() && output_.empty();
}

void Board::inject(Fault fault) {
    // A disconnect at 0 cuts the line at once; otherwise at counts the bytes the board still sends
    // before schedule cuts it.
    if (fault.kind == FaultKind::Disconnect) {
        if (fault.at == 0)
            disconnected_ = true;
        else
            disconnectBudget_ = fault.at;
        return;
    }
    faults_.push_back({std::move(fault), false});
}

void Board::clearFaults() {
    faults_.clear();
    disconnectBudget_.reset();
    cut_ = false;
}

// Also drops half-typed letters and any open exchange, so the next byte starts afresh.
void Board::reconnect() {
    disconnected_ = false;
    disconnectBudget_.reset();
    cut_ = false;
    letters_.clear();
    endExchange();
}

void Board::feed(std::uint8_t byte, Micros at) {
    if (disconnected_)
        return;
    transcript_.record(at, Direction::ToBoard, byte);
    // After a cut, bytes spaced no more than 500 ms apart are swallowed; the first one after a
    // longer quiet clears the cut and is taken as new.
    if (cut_ && at - lastInput_ <= kCutQuiet) {
        lastInput_ = at;
        return;
    }
    cut_ = false;
    expire(at);
    // Checked against the previous byte's time before lastInput_ is moved to this byte.
    const bool broken = readNext_ && breaksItem(at);
    boardTime_ = std::max(boardTime_, at);
    lastActivity_ = std::max(lastActivity_, at);
    lastInput_ = at;

    if (broken) {
        // Not the rest of the item the board was reading: the PC has given up on the stream
        // and this is the start of something new. Nothing of the item reaches the chip.
        endExchange();
    } else if (readNext_) {
        readDeadline_.reset();
        readNone_ = nullptr;
        readBuffer_.push_back(byte);
        if (readBuffer_.size() < readNeed_)
            return;
        Continuation next = std::move(readNext_);
        readNext_ = nullptr;
        // Moved out first because the continuation may call read again, which clears readBuffer_
        // and installs a new readNext_.
        const Bytes parameters = std::move(readBuffer_);
        readBuffer_.clear();
        Exchange ex(*this);
        next(ex, parameters);
        settle();
        return;
    }
    if (replyPending_) {
        // An end mark while a reply waits asks for its next portion; any other byte abandons it.
        if (byte == kEndMark) {
            sendPortion();
            settle();
            return;
        }
        // The PC has given up on the reply and starts something new.
        replyPending_ = false;
        endExchange();
    }
    takeLetter(byte);
}

bool Board::breaksItem(Micros at) const {
    if (!readingItem_ || readBuffer_.empty())
        return false;
    const Micros lineTime = std::chrono::ceil<Micros>(timing_.inputByteTime);
    // With lineTime 100 µs and itemGap 1000 µs, a byte 1200 µs after the last one gives 1100 >
    // 1000 and breaks the item.
    return at - lastInput_ - lineTime > timing_.itemGap;
}

void Board::takeLetter(std::uint8_t byte) {
    const Core core = chip_.core();
    const auto known = [&] {
        return commands_.find(letters_, core) || commands_.startsLonger(letters_, core);
    };
    // For example, letters "b" followed by a byte that extends no key start over with that byte
    // alone; if it begins no key either, it is dropped.
    letters_ += static_cast<char>(byte);
    if (!known()) {
        // Not a continuation of the letters so far: maybe the start of a new command.
        letters_.assign(1, static_cast<char>(byte));
        if (!known()) {
            letters_.clear();
            return;
        }
    }
    if (const Handler* handler = commands_.find(letters_, core)) {
        const std::string key = std::move(letters_);
        letters_.clear();
        start(key, *handler);
    }
}

void Board::start(const std::string& key, const Handler& handler) {
    current_ = key;
    inExchange_ = true;
    emitted_ = 0;
    // A fault with passing 2 lets the next two matching exchanges through untouched; letPass keeps
    // fault() from returning it during those exchanges.
    for (ArmedFault& armed : faults_) {
        armed.letPass =
            armed.fault.passing > 0 && (armed.fault.command.empty() || armed.fault.command == key);
        if (armed.letPass)
            --armed.fault.passing;
    }
    // A cut fires before the handler, so the command does nothing and the following bytes are
    // swallowed by feed.
    if (ArmedFault* cut = fault(FaultKind::Cut)) {
        cut->fired = true;
        cut_ = true;
        endExchange();
        return;
    }
    // A refusal is spent by the exchange it hits, whether or not that exchange has an end mark.
    ArmedFault* refuse = fault(FaultKind::Refuse);
    if (refuse)
        refuse->fired = true;
    // A Scratch is made from the chip and state only for exchanges a silence or a refusal hits;
    // endExchange drops it.
    if (fault(FaultKind::Silence) || refuse)
        scratch_.emplace(Scratch{chip_, state_});
    const Handler run = handler;
    Exchange ex(*this);
    run(ex);
    // An exchange done without a word of its own (a mode letter's) lets the garbage aimed at
    // it out right after its letters.
    if (!pending() && emitted_ == 0)
        emitGarbage();
    settle();
}

bool Board::pending() const {
    return static_cast<bool>(readNext_) || replyPending_;
}

// Ends the exchange once the handler is no longer waiting for input or a reply acknowledgement.
void Board::settle() {
    if (inExchange_ && !pending())
        endExchange();
}

void Board::endExchange() {
    readNext_ = nullptr;
    readDeadline_.reset();
    readNone_ = nullptr;
    readingItem_ = false;
    readBuffer_.clear();
    replyPending_ = false;
    replyThen_ = nullptr;
    scratch_.reset();
    // Fired faults are spent here unless persistent; persistent ones stay armed for later
    // exchanges.
    std::erase_if(faults_, [](const ArmedFault& f) { return f.fired && !f.fault.persistent; });
    current_.clear();
    inExchange_ = false;
}

void Board::expire(Micros now) {
    // When no bytes came in time, the fallback continuation runs as if at the deadline itself, not
    // at now.
    if (readDeadline_ && now > *readDeadline_) {
        const Micros at = *readDeadline_;
        Then none = std::move(readNone_);
        readDeadline_.reset();
        readNone_ = nullptr;
        readNext_ = nullptr;
        boardTime_ = std::max(boardTime_, at);
        lastActivity_ = std::max(lastActivity_, at);
        Exchange ex(*this);
        none(ex);
        settle();
    }
    const bool waiting = pending() || !letters_.empty();
    const bool inStream = (readNext_ && readingItem_) || replyPending_;
    // Exchanges mid-stream or mid-reply get streamBound, others idleBound; past it the board
    // forgets the letters and the exchange.
    if (waiting && now - lastActivity_ > (inStream ? timing_.streamBound : timing_.idleBound)) {
        letters_.clear();
        endExchange();
    }
}

Board::ArmedFault* Board::fault(FaultKind kind) {
    // The first armed fault of the kind that is not letting this exchange pass and names no
    // command or the current one.
    for (ArmedFault& armed : faults_)
        if (armed.fault.kind == kind && !armed.letPass &&
            (armed.fault.command.empty() || armed.fault.command == current_))
            return &armed;
    return nullptr;
}

void Board::readWithin(std::size_t n, Micros window, Continuation next, Then none) {
    read(n, std::move(next));
    // The window is counted from the board's own time, not from the caller's now.
    readDeadline_ = boardTime_ + window;
    readNone_ = std::move(none);
}

void Board::read(std::size_t n, Continuation next, bool item) {
    readingItem_ = item;
    // A read of nothing runs its continuation at once, leaving no read pending.
    if (n == 0) {
        Exchange ex(*this);
        next(ex, {});
        return;
    }
    readNeed_ = n;
    readBuffer_.clear();
    readNext_ = std::move(next);
}

void Board::emit(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    // A silence swallows every byte of every emit in the exchange, including the end mark.
    if (ArmedFault* silence = fault(FaultKind::Silence)) {
        silence->fired = true;
        return;
    }
    // Garbage goes out just before the exchange's first byte.
    if (emitted_ == 0)
        emitGarbage();
    ArmedFault* truncate = fault(FaultKind::Truncate);
    for (std::uint8_t b : bytes) {
        // Truncation stops output once at bytes of this exchange have gone, whatever emit call
        // they come from.
        if (truncate && emitted_ >= truncate->fault.at) {
            truncate->fired = true;
            return;
        }
        ++emitted_;
        schedule(b);
    }
}

void Board::emitGarbage() {
    if (ArmedFault* garbage = fault(FaultKind::Garbage)) {
        garbage->fired = true;
        for (std::uint8_t b : garbage->fault.bytes)
            schedule(b);
    }
}

void Board::emitEndMark() {
    if (ArmedFault* missing = fault(FaultKind::NoEndMark)) {
        missing->fired = true;
        return;
    }
    if (ArmedFault* wrong = fault(FaultKind::WrongEndMark)) {
        wrong->fired = true;
        emit(wrong->fault.bytes);
        return;
    }
    // A refusal replaces the end mark with "*".
    if (fault(FaultKind::Refuse)) {
        const std::uint8_t refusal = '*';
        emit(std::span<const std::uint8_t>(&refusal, 1));
        return;
    }
    const std::uint8_t mark = kEndMark;
    emit(std::span<const std::uint8_t>(&mark, 1));
}

void Board::schedule(std::uint8_t byte) {
    if (disconnected_)
        return;
    // Each byte starts after the board's reply latency and no sooner than the previous byte has
    // finished, then takes byteTime.
    const std::chrono::nanoseconds start =
        std::max<std::chrono::nanoseconds>(boardTime_ + timing_.replyLatency, outputFree_);
    outputFree_ = start + timing_.byteTime;
    const Micros at = std::chrono::ceil<Micros>(outputFree_);
    output_.emplace_back(at, byte);
    lastActivity_ = std::max(lastActivity_, at);
    transcript_.record(at, Direction::ToPc, byte);
    if (disconnectBudget_ && --*disconnectBudget_ == 0) {
        disconnectBudget_.reset();
        disconnected_ = true;
        letters_.clear();
        endExchange();
    }
}

void Board::reply(Bytes data, Ack ack, Then then) {
    replyData_ = std::move(data);
    replySent_ = 0;
    replyThen_ = std::move(then);
    switch (ack) {
    case Ack::None:
        // One more than the data, so sendPortion always finds a short portion and ends the reply
        // in one go.
        portion_ = replyData_.size() + 1;
        break;
    case Ack::Every8:
        portion_ = 8;
        break;
    case Ack::Every16:
        portion_ = 16;
        break;
    }
    replyPending_ = true;
    sendPortion();
}

void Board::sendPortion() {
    const std::size_t n = std::min(portion_, replyData_.size() - replySent_);
    emit(std::span<const std::uint8_t>(replyData_).subspan(replySent_, n));
    replySent_ += n;
    // With portion 8 and 20 bytes, 8 and then 8 go out on two end marks, then 4 with the end mark;
    // empty data ends at once.
    if (n == portion_)
        return; // a full portion: the next one waits for the PC's "@"
    replyPending_ = false;
    emitEndMark();
    // The follow-on runs after the end mark, so anything it sends comes after it.
    if (Then then = std::move(replyThen_)) {
        replyThen_ = nullptr;
        Exchange ex(*this);
        then(ex);
    }
}

void Board::streamStep(const std::shared_ptr<StreamState>& stream) {
    Exchange ex(*this);
    // After the last item, done runs if given, otherwise the plain end mark.
    if (stream->index == stream->shape.items) {
        if (stream->done)
            stream->done(ex);
        else
            emitEndMark();
        return;
    }
    // An abort mark goes out in place of the request, and with no read pending the exchange then
    // ends.
    if (ArmedFault* abort = fault(FaultKind::AbortMark);
        abort && Fault::hitsItem(abort->fault.at, stream->index, stream->shape.items)) {
        abort->fired = true;
        emit(abort->fault.bytes);
        return;
    }
    emit(stream->shape.request);
    const auto onItem = [this, stream](Exchange& ex, std::span<const std::uint8_t> item) {
        std::optional<Bytes> report = stream->onItem(ex, stream->index, item);
        ArmedFault* failure = fault(FaultKind::FailureMark);
        if (!report && failure &&
            Fault::hitsItem(failure->fault.at, stream->index, stream->shape.items)) {
            failure->fired = true;
            report = failure->fault.bytes;
        }
        // A report goes out in place of the next request; nothing more is read, so the stream
        // ends.
        if (report) {
            emit(*report);
            return;
        }
        // Only a taken item moves the index on and costs itemTime before the next request.
        ++stream->index;
        ex.work(stream->shape.itemTime);
        streamStep(stream);
    };
    read(stream->shape.itemSize, onItem, true);
}

} // namespace corvex::sim
