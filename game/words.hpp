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
    Hint,
    Back,
};

// Words are written in lower case; "ё" may be typed as "е" (the reader folds
// both). Each list is separated by spaces.
struct ButtonWords {
    Button button;
    std::string_view key;      // empty for the objects the window never shows
    std::string_view latinKey; // the same key on the other layout, if it means anything
    // Besides the caption: other verbs and forms, English, and for an object what
    // the story calls it and its parts, with its adjectives. Any form of these
    // reads (the terminal stems them); a word two objects share («дверца»)
    // reads as whichever is at hand.
    std::string_view forms;
    std::string_view with; // an object's instrumental: «с холодильником», «отвёрткой»
};

// clang-format off
inline constexpr auto buttonWords = std::to_array<ButtonWords>({
    {Button::Take,        "1", {}, "возьми бери брать забери забрать подними поднять take get pick возьму заберу подниму достать достань вытащить вытащи схватить схвати хватай прихватить подобрать подбери стащить стащи вынуть вынь выну grab", {}},
    {Button::ThrowAway,   "2", {}, "выброси выбрось выкинь выкинуть брось бросить бросай выбрасывать выкидывать throw drop discard выброшу выкину брошу швырнуть швырни швыряю кинуть кинь избавиться", {}},
    {Button::Examine,     "3", {}, "исследуй осмотри осмотреть осматривать осматривай изучи изучить изучать рассмотри рассмотреть разглядеть посмотри посмотреть смотри смотреть глянь x осм examine inspect осмотрю посмотрю гляну глянуть взглянуть взгляни разглядывать разгляди рассматривать прочитать прочти читать проверить проверь обследовать изучу read check", {}},
    {Button::SwitchOn,    "4", {}, "включи включать включай вруби врубить switch turn включу врублю запустить запусти подключить подключи воткнуть воткни", {}},
    {Button::Open,        "5", {}, "открой открывай открывать open открою открываю вскрыть вскрой распахнуть распахни откупорить откупорь раскрыть раскрой снять сними сниму загляни заглянуть загляну дёрнуть дёрни дёргать сорвать сорви", {}},
    {Button::Send,        "6", {}, "отправь отправлять отправляй пошли послать send отправлю пошлю отослать отошли переслать перешли посылать", {}},
    {Button::Break,       "7", {}, "сломай ломай ломать разбей разбить разбивай разбивать круши крушить break smash сломаю разобью разломать разломай расколотить расколоти раздолбать долбануть грохнуть грохни пнуть пни пинать ударить ударь разнести разнеси kick", {}},
    {Button::Repair,      "8", {}, "почини чини чинить отремонтируй отремонтировать ремонтировать repair fix починю отремонтирую наладить наладь исправить исправь подкрутить подкрути", {}},
    {Button::Socket,      "",  {}, "розетку socket розеточка outlet", "розеткой"},
    {Button::Fridge,      "х", {}, "холодос fridge refrigerator холодосик холодильничек дверца белый советский", "холодильником"},
    {Button::Beer,        "п", {}, "пивко бутылку бутылка бутылке beer bottle пивас пивасик бутылочка пробка этикетка пойло отрава", "пивом бутылкой"},
    {Button::Rope,        "р", {}, "верёвку rope верёвочка канат бечёвка старая потрёпанная", "верёвкой"},
    {Button::Wardrobe,    "ш", {}, "шкафчик wardrobe closet дверца замок дубовый старый cabinet", "шкафом"},
    {Button::Computer,    "к", {}, "компьютер компа компьютера computer pc компик системник системный блок крышка корпус винчестер винт", "компом компьютером"},
    {Button::Recorder,    "м", {}, "магнитофона мафон recorder tape магнитола кассетник кассетоприёмник кассета японский чёрный штуковина", "магнитофоном"},
    {Button::Screwdriver, "т", {}, "отвёртку screwdriver отвёрточка", "отвёрткой"},
    {Button::Neighbour,   "",  {}, "соседа neighbour neighbor опер", "соседом"},
    {Button::Telephone,   "",  {}, "трубку phone telephone телефончик трубка", "телефоном"},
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
    {Request::Status,    "",  {},  text::ttyStatusWord,    "где status счёт score"},
    {Request::Undo,      "",  {},  text::ttyUndoWord,      "отмена undo"},
    {Request::Brief,     "",  {},  text::ttyBriefWord,     "коротко brief"},
    {Request::Verbose,   "",  {},  text::ttyVerboseWord,   "verbose"},
    {Request::Save,      "",  {},  text::ttySaveWord,      "сохрани save"},
    {Request::Load,      "",  {},  text::ttyLoadWord,      "загрузи restore load"},
    {Request::Script,    "",  {},  text::ttyScriptWord,    "script transcript"},
    {Request::Wait,      "z", "я", text::ttyWaitWord,      "жди подождать подожди wait"},
    {Request::Exits,     "",  {},  text::ttyExitsWord,     "exits"},
    {Request::About,     "",  {},  text::ttyAboutWord,     "about автор авторы credits"},
    {Request::Inventory, "и", "i", text::ttyInventoryWord, "inventory inv инв карманы карман"},
    {Request::Hint,      "",  {},  text::ttyHintWord,      "подсказку подскажи помоги hint h хинт"},
    {Request::Back,      "",  {},  text::ttyBackWord,      "вернись обратно back return"},
});

// The rooms by name, to go to the one next door: «на кухню», «в зал».
struct RoomWords {
    game::Room room;
    std::string_view forms; // besides the room's own word
};

inline constexpr auto roomWords = std::to_array<RoomWords>({
    {game::Room::Hall,         "зале hall гостиная"},
    {game::Room::MachineRoom,  "машинную машинной machine"},
    {game::Room::Balcony,      "балконе balcony"},
    {game::Room::EntranceHall, "прихожую прихожей hallway коридор corridor"},
    {game::Room::Kitchen,      "кухню кухне kitchen"},
});

// Words that may stand before a direction or a room: «иди на север», «go to the kitchen».
inline constexpr std::string_view goWords = "иди идти пойди пойти ступай шагай беги выйди выйти зайди зайти go walk run идём пошёл пошла сходить сходи топай двигай перейти перейди бежать обратно вернуться вернись";
// Little words between a verb and what it names: «посмотреть на шкаф», «в кухню».
inline constexpr std::string_view prepositions = "на в во к ко под внутрь to into at in on under inside";
// Little words after which comes what the thing is taken from or done with, not
// the thing itself: «взять отвёртку из компа», «починить с помощью отвёртки».
inline constexpr std::string_view sourcePrepositions = "из из-за изо со с от у для при помощью помощи from with using off";
// How a thing is done, which the game never asks: «открыть пиво зубами».
inline constexpr std::string_view manners = "зубами руками рукой ногой ногами пальцем пальцами силой быстро медленно аккуратно осторожно сильно";
// What the story shows but never offers as a thing: where a thing may go.
inline constexpr std::string_view places = "штырь штырю крыша соседский соседского";
// A room said with its «комната»: «в машинную комнату».
inline constexpr std::string_view roomNouns = "комната комнату комнате комнаты room";
// Words that change nothing: a «пожалуйста», a «ну», an article.
inline constexpr std::string_view fillers = "пожалуйста плиз ну давай please the a an свой свою своё свои мой мою моё этот эту это тот ту тогда теперь сейчас ещё-раз уже уж my this that";
// What a player says to take back the last line's unknown word: «ой холодильник».
inline constexpr std::string_view oopsWords = "oops ой упс";
// Lines of several words that are one command.
struct PhraseWords {
    Request request; // Press: the button below
    std::string_view phrase;
    Button button = Button::Restart;
};
inline constexpr auto phraseWords = std::to_array<PhraseWords>({
    {Request::Look,      "посмотреть вокруг"},
    {Request::Look,      "посмотри вокруг"},
    {Request::Look,      "осмотреться вокруг"},
    {Request::Look,      "оглядеться по сторонам"},
    {Request::Look,      "оглядись по сторонам"},
    {Request::Look,      "что тут есть"},
    {Request::Look,      "что здесь есть"},
    {Request::Look,      "что тут"},
    {Request::Look,      "look around"},
    {Request::Status,    "где я"},
    {Request::Status,    "где я сейчас"},
    {Request::Exits,     "куда идти"},
    {Request::Exits,     "куда можно"},
    {Request::Exits,     "куда можно пойти"},
    {Request::Exits,     "куда можно идти"},
    {Request::Exits,     "куда пойти"},
    {Request::Exits,     "куда"},
    {Request::Exits,     "where can i go"},
    {Request::Inventory, "что у меня"},
    {Request::Inventory, "что у меня есть"},
    {Request::Inventory, "что в карманах"},
    {Request::Inventory, "что при мне"},
    {Request::Again,     "ещё раз"},
    {Request::Hint,      "что делать"},
    {Request::Hint,      "что мне делать"},
    {Request::Hint,      "что дальше делать"},
    {Request::Back,      "выйти из комнаты"},
    {Request::Back,      "go back"},
    {Request::About,     "кто автор"},
    {Request::About,     "кто сделал"},
    {Request::Press,     "новая игра"},
    {Request::Press,     "начать заново"},
    {Request::Press,     "начать сначала"},
    {Request::Press,     "new game"},
});
// Verbs of drinking: the beer is the game's one drink, and opening it drinks it.
inline constexpr std::string_view drinkWords = "пить выпить попить выпей пей попей хлебнуть хлебни глотнуть глотни отхлебнуть отхлебни бухнуть выпью хлебну глотну drink sip";

inline constexpr std::string_view yesWords = "да д ага угу конечно yes y точно ок ok yep";
inline constexpr std::string_view noWords = "нет н не неа no не-а nope";

// Verbs the game has no button for, whose meaning one of its own actions
// covers: the refusal says which.
struct ForeignVerb {
    std::string_view forms;
    Text hint; // said after the refusal
};

inline constexpr auto foreignVerbs = std::to_array<ForeignVerb>({
    {drinkWords, text::ttyDrinkHint},
});
// clang-format on

} // namespace game::words
