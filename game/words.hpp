#pragma once
// The words a player types to a text front end (the terminal game), in every
// language it reads: Russian, with English beside it. The game's own words
// (the captions, which the rules compare) stay in texts.hpp; this table holds
// what a player may type besides them: keys, other forms of the verbs and
// nouns, the commands of parser games, and the little words a line may carry.

#include "buttons.hpp"
#include "text.hpp"
#include "world.hpp"

#include <array>
#include <string_view>

namespace game::words {

// What a typed command does besides pressing a button: the front end's own
// commands, which never make a move of the game (apart from «назад» and
// «загрузить», which put back an earlier one).
enum class Request {
    Press, // a button of the game, not a command of its own
    Menu,
    Help,
    Exit,
    Again,
    Repeat,
    Look,
    Status,
    Undo,
    Brief,
    Verbose,
    Save,
    Load,
    Script,
    Wait,
    Exits,
    About,
    Inventory,
};

// Words are written in lower case; "ё" may be typed as "е" (the reader folds
// both). Each list is separated by spaces.
struct ButtonWords {
    Button button;
    std::string_view key;      // empty for the objects the window never shows
    std::string_view latinKey; // the same key on the other layout, if it means anything
    std::string_view forms;    // besides the caption: imperatives, accusatives, English
    std::string_view with; // an object's instrumental: «с холодильником», «отвёрткой»
};

// clang-format off
inline constexpr auto buttonWords = std::to_array<ButtonWords>({
    {Button::Take,        "1", {}, "возьми бери брать забери забрать подними поднять take get pick", {}},
    {Button::ThrowAway,   "2", {}, "выброси выбрось выкинь выкинуть брось бросить бросай выбрасывать выкидывать throw drop discard", {}},
    {Button::Examine,     "3", {}, "исследуй осмотри осмотреть осматривать осматривай изучи изучить изучать рассмотри рассмотреть разглядеть посмотри посмотреть смотри смотреть глянь x осм examine inspect", {}},
    {Button::SwitchOn,    "4", {}, "включи включать включай вруби врубить switch turn", {}},
    {Button::Open,        "5", {}, "открой открывай открывать open", {}},
    {Button::Send,        "6", {}, "отправь отправлять отправляй пошли послать send", {}},
    {Button::Break,       "7", {}, "сломай ломай ломать разбей разбить разбивай разбивать круши крушить break smash", {}},
    {Button::Repair,      "8", {}, "почини чини чинить отремонтируй отремонтировать ремонтировать repair fix", {}},
    {Button::Socket,      "",  {}, "розетку socket", "розеткой"},
    {Button::Fridge,      "х", {}, "холодос fridge refrigerator", "холодильником"},
    {Button::Beer,        "п", {}, "пивко бутылку бутылка бутылке beer bottle", "пивом бутылкой"},
    {Button::Rope,        "р", {}, "верёвку rope", "верёвкой"},
    {Button::Wardrobe,    "ш", {}, "шкафчик wardrobe closet", "шкафом"},
    {Button::Computer,    "к", {}, "компьютер компа компьютера computer pc", "компом компьютером"},
    {Button::Recorder,    "м", {}, "магнитофона мафон recorder tape", "магнитофоном"},
    {Button::Screwdriver, "т", {}, "отвёртку screwdriver", "отвёрткой"},
    {Button::Neighbour,   "",  {}, "соседа neighbour neighbor", "соседом"},
    {Button::Telephone,   "",  {}, "трубку phone telephone", "телефоном"},
    {Button::North,       "с", "n", "north", {}},
    {Button::South,       "ю", "s", "south", {}},
    {Button::East,        "в", "e", "east", {}},
    {Button::West,        "з", "w", "west", {}},
    {Button::Enter,       "0", {}, "enter", {}},
    {Button::Clear,       "-", {}, "clear", {}},
    {Button::Restart,     "!", {}, "restart", {}},
});

// Whether every button of the game has its row of words, once: a new button must be given its
// key and its forms before the terminal offers it.
constexpr bool everyButtonHasItsWords() {
    for (const ButtonRow& button : buttonTable) {
        int rows = 0;
        for (const ButtonWords& row : buttonWords)
            rows += row.button == button.button;
        if (rows != 1)
            return false;
    }
    return buttonWords.size() == buttonTable.size();
}
static_assert(everyButtonHasItsWords(), "a button of the game without its one row of words");

struct RequestWords {
    Request request;
    std::string_view key;
    std::string_view latinKey;
    Text word; // the one the menu and the help name it by
    std::string_view forms;
};

inline constexpr auto commandWords = std::to_array<RequestWords>({
    {Request::Menu,      "?", {},  text::ttyMenuWord,      "menu"},
    {Request::Help,      "",  {},  text::help,             "справка help"},
    {Request::Exit,      "q", "й", text::exit,             "выйти уйти quit"},
    {Request::Again,     "г", "g", text::ttyAgainWord,     "again"},
    {Request::Repeat,    "",  {},  text::ttyRepeatWord,    "ещё повтори"},
    {Request::Look,      "о", "l", text::ttyLookWord,      "оглядеться осмотрись оглядись look"},
    {Request::Status,    "",  {},  text::ttyStatusWord,    "где status"},
    {Request::Undo,      "",  {},  text::ttyUndoWord,      "отмена undo"},
    {Request::Brief,     "",  {},  text::ttyBriefWord,     "коротко brief"},
    {Request::Verbose,   "",  {},  text::ttyVerboseWord,   "verbose"},
    {Request::Save,      "",  {},  text::ttySaveWord,      "сохрани save"},
    {Request::Load,      "",  {},  text::ttyLoadWord,      "загрузи restore load"},
    {Request::Script,    "",  {},  text::ttyScriptWord,    "script"},
    {Request::Wait,      "z", "я", text::ttyWaitWord,      "жди подождать подожди wait"},
    {Request::Exits,     "",  {},  text::ttyExitsWord,     "exits"},
    {Request::About,     "",  {},  text::ttyAboutWord,     "about"},
    {Request::Inventory, "и", "i", text::ttyInventoryWord, "inventory inv"},
});

// The rooms by name, to go to the one next door: «на кухню», «в зал».
struct RoomWords {
    game::Room room;
    std::string_view forms; // besides the room's own word
};

inline constexpr auto roomWords = std::to_array<RoomWords>({
    {game::Room::Hall,         "зале hall"},
    {game::Room::MachineRoom,  "машинную машинной machine"},
    {game::Room::Balcony,      "балконе balcony"},
    {game::Room::EntranceHall, "прихожую прихожей hallway"},
    {game::Room::Kitchen,      "кухню кухне kitchen"},
});

// Words that may stand before a direction or a room: «иди на север», «go to the kitchen».
inline constexpr std::string_view goWords = "иди идти пойди пойти ступай шагай беги выйди выйти зайди зайти go walk run";
// Little words between a verb and what it names: «посмотреть на шкаф», «в кухню».
inline constexpr std::string_view prepositions = "на в во к ко to into at in on";
// Words that change nothing: a «пожалуйста», a «ну», an article.
inline constexpr std::string_view fillers = "пожалуйста плиз ну давай please the a an";

inline constexpr std::string_view yesWords = "да д ага угу конечно yes y";
inline constexpr std::string_view noWords = "нет н не неа no";

// Verbs the game has no button for, whose meaning one of its own actions
// covers: the refusal says which.
struct ForeignVerb {
    std::string_view forms;
    Text hint; // said after the refusal
};

inline constexpr auto foreignVerbs = std::to_array<ForeignVerb>({
    {"пить выпить попить выпей пей хлебнуть глотнуть drink", text::ttyDrinkHint},
});
// clang-format on

} // namespace game::words
