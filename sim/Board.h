#pragma once
// The programmer board: a byte-in, byte-out state machine driven by the caller's time.
//
//   board.receive(bytesFromPc, now);       // the PC wrote these bytes at now
//   Bytes reply = board.takeOutput(now);   // what the board has sent by now
//   board.nextOutputTime();                // when the next byte is due (to move a clock to)
//
// Commands live in one table keyed by their full letter sequence; the link commands ("?", "*",
// "mD", "n", "N") are installed by default and each exchange family adds its own
// (installStandardCommands in sim/Commands.h). Rules of the wire that hold for every command:
// - an "@" while no reply is waiting for one is ignored;
// - while a reply waits for its "@", any other byte drops the reply and starts a new command;
// - a byte that starts no known sequence is ignored;
// - a command left waiting for the PC longer than Timing::inputTimeout is dropped, so a PC
//   that gave up half-way finds the board ready for "*" and "?".

#include "sim/Bytes.h"
#include "sim/Chip.h"
#include "sim/CommandTable.h"
#include "sim/Exchange.h"
#include "sim/Fault.h"
#include "sim/Firmware.h"
#include "sim/Transcript.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvex::sim {

struct Timing {
    // From the byte that completes a command to the first byte of the board's answer.
    Micros replyLatency{100};
    // Wire time of one byte (57600 bit/s, 10 bits a byte: 174 us); 0 sends a run at once.
    Micros byteTime{0};
    // How long a command in progress waits for the PC before the board drops it.
    Micros inputTimeout{2'000'000};
};

struct BoardState {
    // The firmware identity sent in answer to "?", followed by CR LF.
    std::string identity = "QX-BRD877A V6.76";
    // The power-up order of the latest device exchange: 'n' (VPP first), 'N' (VDD first), or 0.
    char powerMode = 0;
    // The power-on delay in milliseconds set by "m" "D".
    std::uint8_t powerDelayMs = 0;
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

    // The PC's bytes, all written at now. Times never go backwards.
    void receive(std::span<const std::uint8_t> bytes, Micros now);
    void receive(std::string_view text, Micros now);
    // The bytes the board has sent by now, oldest first; each is handed out once.
    Bytes takeOutput(Micros now);
    // When the oldest byte not yet taken goes out; nullopt when nothing is on its way.
    std::optional<Micros> nextOutputTime() const;
    // Lets time pass without input (drops a command that waits too long for the PC).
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
    };
    struct StreamState {
        Stream shape;
        ItemHandler onItem;
        Then done;
        std::size_t index;
    };

    void feed(std::uint8_t byte, Micros now);
    void takeLetter(std::uint8_t byte);
    void start(const std::string& key, const Handler& handler);
    void settle();
    void endExchange();
    bool pending() const;
    void expire(Micros now);
    ArmedFault* fault(FaultKind kind);

    void read(std::size_t n, Continuation next);
    void emit(std::span<const std::uint8_t> bytes);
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

    std::string letters_; // a command's letters so far
    std::string current_; // the command of the exchange in progress; empty when idle
    bool inExchange_ = false;
    std::size_t emitted_ = 0; // bytes this exchange has sent
    Micros boardTime_{0};
    Micros lastActivity_{0};

    std::size_t readNeed_ = 0;
    Bytes readBuffer_;
    Continuation readNext_;

    bool replyPending_ = false;
    Bytes replyData_;
    std::size_t replySent_ = 0;
    std::size_t portion_ = 0;
    Then replyThen_;

    std::deque<std::pair<Micros, std::uint8_t>> output_;
    Micros outputFree_{0};
};

} // namespace corvex::sim
