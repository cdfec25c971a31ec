#pragma once
// The programmer board: a byte-in, byte-out state machine driven by the caller's time.
//
//   board.receive(bytesFromPc, now);       // the PC wrote these bytes at now
//   Bytes reply = board.takeOutput(now);   // what the board has sent by now
//   board.nextOutputTime();                // when the next byte is due (to move a clock to)
//
// Commands live in one table keyed by their full letter sequence and by the cores they serve;
// the board looks letters up for the core of the chip in its socket. The link commands ("?",
// "*", "mD", "n", "N") are installed by default and each exchange family adds its own
// (installStandardCommands in sim/Commands.h). Rules of the wire that hold for every command:
// - an "@" while no reply is waiting for one is ignored; each "@" releases one portion of a
//   reply, also one that comes before the PC has the portion it acknowledges;
// - while a reply waits for its "@", any other byte drops the reply and starts a new command
//   (so "*" and "?" in the middle of a reply resynchronise);
// - a byte that starts no known sequence is ignored;
// - parameter bytes are data, whatever their value; the bytes of a stream item must come as
//   one write: a pause of more than Timing::itemGap inside an item drops the exchange without
//   the item and the late byte starts a new command, so a check that follows a stream the PC
//   gave up on is never written into the chip;
// - a command left waiting for the PC longer than Timing::idleBound (a stream item or an
//   acknowledgement: Timing::streamBound) is dropped, so a PC that gave up half-way finds the
//   board ready for "*" and "?".

#include "sim/Bytes.h"
#include "sim/Chip.h"
#include "sim/ChipCatalog.h"
#include "sim/CommandTable.h"
#include "sim/Exchange.h"
#include "sim/Fault.h"
#include "sim/Firmware.h"
#include "sim/Timing.h"
#include "sim/Transcript.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvex::sim {

struct BoardState {
    // The firmware identity sent in answer to "?", followed by CR LF.
    std::string identity = "QX-BRD877A V6.76";
    // The power-up order of the latest device exchange: 'n' (VPP first), 'N' (VDD first), or 0.
    char powerMode = 0;
    // The power-on delay in milliseconds set by "m" "D".
    std::uint8_t powerDelayMs = 0;
    // The programming voltages and signals at the socket, switched by "P" (on) and "p" (off)
    // for the user to measure them; the power-up order is the one powerMode holds.
    bool outputsOn = false;
    // The board processor's program memory, written by the loader ("U").
    Firmware firmware;
};

struct BoardConfig {
    std::string identity = "QX-BRD877A V6.76";
    Timing timing;
    ChipModel chip = *findChipModel("PIC16F877A");
    // False: only the link commands, for tests that register commands of their own.
    bool standardCommands = true;
};

class Board {
public:
    explicit Board(BoardConfig config = {});
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The PC's bytes, all written at now; with a wire time they reach the board one after
    // another. Times never go backwards.
    void receive(std::span<const std::uint8_t> bytes, Micros now);
    void receive(std::string_view text, Micros now);
    // The bytes the board has sent by now, oldest first; each is handed out once.
    Bytes takeOutput(Micros now);
    // When the oldest byte not yet taken goes out, or else when the board goes on by itself (a
    // read whose bytes did not come); nullopt when nothing is on its way.
    std::optional<Micros> nextOutputTime() const;
    // Lets time pass without input (drops an exchange that waits too long for the PC).
    void advance(Micros now);
    // No command in progress and nothing left to send.
    bool idle() const;

    CommandTable& commands() { return commands_; }
    BoardState& state() { return state_; }
    Timing& timing() { return timing_; }
    Chip& chip() { return chip_; }
    // Puts another chip (or an empty socket) in the socket.
    void insert(ChipModel model) { chip_ = Chip(std::move(model)); }

    void inject(Fault fault);
    void clearFaults();
    // True once a Disconnect fault has struck: nothing goes in or out until reconnect().
    bool disconnected() const { return disconnected_; }
    void reconnect();

    const Transcript& transcript() const { return transcript_; }
    Transcript& transcript() { return transcript_; }

private:
    friend class Exchange;
    struct ArmedFault {
        Fault fault;
        bool fired = false;
        bool letPass = false; // the exchange in progress is one it lets pass
    };
    struct StreamState {
        Stream shape;
        ItemHandler onItem;
        Then done;
        std::size_t index;
    };

    void feed(std::uint8_t byte, Micros at);
    // True when byte, arriving at at, cannot belong to the stream item being read.
    bool breaksItem(Micros at) const;
    void takeLetter(std::uint8_t byte);
    void start(const std::string& key, const Handler& handler);
    void settle();
    void endExchange();
    bool pending() const;
    void expire(Micros now);
    ArmedFault* fault(FaultKind kind);

    void read(std::size_t n, Continuation next, bool item = false);
    void readWithin(std::size_t n, Micros window, Continuation next, Then none);
    void emit(std::span<const std::uint8_t> bytes);
    // The bytes of a garbage fault aimed at this exchange, if one is armed.
    void emitGarbage();
    void emitEndMark();
    void schedule(std::uint8_t byte);
    void reply(Bytes data, Ack ack, Then then);
    void sendPortion();
    void streamStep(const std::shared_ptr<StreamState>& stream);

    BoardState state_;
    Timing timing_;
    CommandTable commands_;
    Chip chip_;
    Transcript transcript_;
    std::vector<ArmedFault> faults_;
    std::optional<std::size_t> disconnectBudget_;
    bool disconnected_ = false;
    // A cut exchange: its bytes are lost until the line is quiet again.
    bool cut_ = false;
    // A silent or refused exchange works on copies of the chip and the board's state, dropped
    // at its end: the board takes the exchange's bytes but changes nothing.
    struct Scratch {
        Chip chip;
        BoardState state;
    };
    std::optional<Scratch> scratch_;

    std::string letters_; // a command's letters so far
    std::string current_; // the command of the exchange in progress; empty when idle
    bool inExchange_ = false;
    std::size_t emitted_ = 0; // bytes this exchange has sent
    Micros boardTime_{0};
    Micros lastActivity_{0};
    Micros lastInput_{0};

    std::size_t readNeed_ = 0;
    bool readingItem_ = false;
    Bytes readBuffer_;
    Continuation readNext_;
    // A read whose bytes may not come: when none has arrived by readDeadline_, the exchange goes
    // on with readNone_ instead.
    std::optional<Micros> readDeadline_;
    Then readNone_;

    bool replyPending_ = false;
    Bytes replyData_;
    std::size_t replySent_ = 0;
    std::size_t portion_ = 0;
    Then replyThen_;

    std::deque<std::pair<Micros, std::uint8_t>> output_;
    // When the line is free again in each direction.
    std::chrono::nanoseconds outputFree_{0};
    std::chrono::nanoseconds inputFree_{0};
};

} // namespace corvex::sim
