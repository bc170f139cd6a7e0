#pragma once
// The Russian catalogue, the game's own language: every word and every paragraph the player
// reads, in the order of the game. Proof-read this file top to bottom: it is the whole script
// of the quest. Each paragraph is one line; the story joins them with CR LF. Every other
// language's catalogue has the same names in the same order; a new text is a line here, its
// name in game/text_names.hpp and its line in each other catalogue.

#include <array>
#include <string_view>

// One paragraph, one line: keep the literals whole.
// clang-format off
namespace game::ru {

// --- Words: what the buttons and boxes show for each action, object, room and state ---

// Actions, cmd1..cmd8
inline constexpr std::string_view take = "взять";
inline constexpr std::string_view throwAway = "выбросить";
inline constexpr std::string_view examine = "исследовать";
inline constexpr std::string_view switchOn = "включить";
inline constexpr std::string_view open = "открыть";
inline constexpr std::string_view send = "отправить";
inline constexpr std::string_view breakIt = "сломать";
inline constexpr std::string_view repair = "починить";

// Objects, A1..A10
inline constexpr std::string_view socket = "розетка";
inline constexpr std::string_view fridge = "холодильник";
inline constexpr std::string_view beer = "пиво";
inline constexpr std::string_view rope = "верёвка";
inline constexpr std::string_view wardrobe = "шкаф";
inline constexpr std::string_view computer = "комп";
inline constexpr std::string_view recorder = "магнитофон";
inline constexpr std::string_view screwdriver = "отвёртка";
inline constexpr std::string_view neighbour = "сосед";
inline constexpr std::string_view telephone = "телефон";

// Rooms
inline constexpr std::string_view machineRoom = "машинная";
inline constexpr std::string_view hall = "зал";
inline constexpr std::string_view kitchen = "кухня";
inline constexpr std::string_view entranceHall = "прихожая";
inline constexpr std::string_view balcony = "балкон";
inline constexpr std::string_view policeStation = "отделение милиции";

// How the player feels
inline constexpr std::string_view sober = "трезвый";
inline constexpr std::string_view drunk = "бухой";

// Directions
inline constexpr std::string_view north = "север";
inline constexpr std::string_view south = "юг";
inline constexpr std::string_view east = "восток";
inline constexpr std::string_view west = "запад";

// --- The opening: six paragraphs, the first text of every game ---

inline constexpr std::string_view openingMorning = "Раннее утро...";
// 9:18 and late again, sure to be sacked; last night's game cost him half his clothes.
inline constexpr std::string_view openingLateForWork = "На часах 9:18 - ты опять проспал работу, и теперь тебя уж точно уволят. Одеваться смысла нет: вчера ты резался на интерес в какую-то компьютерную игру и продул половину своих шмоток, а остался бы трезвым - глядишь, ещё и выиграл бы чего.";
inline constexpr std::string_view openingBleak = "Весело. Гадко. Пусто...";
// The cop next door is online on the password he stole from the player.
inline constexpr std::string_view openingNeighbour = "За стенкой живёт сосед, опер из милицейского отдела по компьютерным преступлениям. Он уже врубил свой дряхлый комп и лазит по интернету под твоим паролем, который вчера спёр на работе.";
// The day's one job: bring down the boss's network.
inline constexpr std::string_view openingTask = "Так что дело у тебя на сегодня одно: завалить корпоративную сеть своего шефа, чтобы жизнь ему мёдом не казалась.";
// Hangover gone with a pill; play begins in the machine room.
inline constexpr std::string_view openingPill = "Ты закинулся таблеткой - похмелье как рукой сняло, - и вот ты уже в машинной.";
// The six in the order the story tells them.
inline constexpr std::array<std::string_view, 6> opening{
    openingMorning, openingLateForWork, openingBleak, openingNeighbour, openingTask, openingPill,
};

// --- Rooms: one paragraph each time the player walks in ---

// Wardrobe in the corner, telephone on a TV nobody watches.
inline constexpr std::string_view hallEntered = "Ты входишь в зал - светлый и очень просторный. В углу стоит шкаф, а на телевизоре, который ты не включал уже где-то год, одиноко торчит телефон.";
// Only the computer and its hardware.
inline constexpr std::string_view machineRoomEntered = "Ты снова в машинной. Тут ничего нет, кроме компа и всякой разной аппаратуры при нём.";
// Tiny: fridge, sink, hotplate, a table of crumbs.
inline constexpr std::string_view kitchenEntered = "Ты заходишь на кухню, совсем крохотную. В углу стоит белый холодильник, а рядом с ним раковина, электроплитка и стол, весь в крошках.";
// Names the recorder even after it has left for the balcony.
inline constexpr std::string_view entranceHallEntered = "Ты в прихожей. Тут на твоих кроссовках стоит японский магнитофон - где ж ему ещё стоять.";
// Top floor; a metal rod juts from the roof over the neighbour's side.
inline constexpr std::string_view balconyEntered = "Ты на своём открытом балконе на девятом, последнем этаже - все тебе завидуют. Слева соседский балкон, а высоко над ним из крыши торчит какой-то металлический штырь.";

// --- The tape recorder, in the entrance hall and on the balcony ---

// Open: the kid brother's punk tape, though the player only likes trance.
inline constexpr std::string_view recorderOpened = "Ты открываешь кассетоприёмник и находишь там любимую панк-роковую кассету младшего брата, который живёт с родителями. Как она сюда попала - загадка: ты-то, кроме транса и кое-какой электроники, ничего не признаёшь.";
// Break
inline constexpr std::string_view recorderAlreadyBroken = "Да он уже сломан!";
// Repair, drunk, screwdriver held: he digs into it.
inline constexpr std::string_view recorderTinkeredWith = "Ацетон ударяет тебе в голову, и ты начинаешь ковыряться отвёрткой в бедном магнитофоне так же свободно, как рукой в кармане.";
// Starts with three dots; at 14:51 it is a sci-fi gadget, and he hauls it outside.
inline constexpr std::string_view recorderRebuilt = "...Ты очухиваешься, когда на часах уже 14:51, и вместо родного магнитофона видишь какую-то штуковину из фантастической игры про киберпанков будущего. Её ты выволакиваешь на балкон.";
// Repair, sober, screwdriver held: he cannot follow its insides.
inline constexpr std::string_view recorderTooComplicated = "Как ты ни стараешься, в мудрёных потрохах магнитофона тебе не разобраться.";
// Repair drunk or open sober, no screwdriver
inline constexpr std::string_view recorderBareHanded = "Пальцем разбирать магнитофон собрался?";
// Not the batteries, not the socket either: it is broken.
inline constexpr std::string_view recorderWontSwitchOn = "Ха, не включается! Батарейки, видать, сели. Ты идёшь в зал, втыкаешь шнур в розетку - и всё равно ноль эмоций: сломан он. Приходится поставить его на место.";
inline constexpr std::string_view recorderExamined = "Красивый чёрный магнитофон.";
// Throw away: he hoards electronic junk.
inline constexpr std::string_view recorderKept = "Ещё чего! Ты любишь всякий электронный хлам и выкидывать его не собираешься.";
// Take: held for a while, put back.
inline constexpr std::string_view recorderPutBack = "Ты берёшь магнитофон в руки, держишь его, держишь... и ставишь обратно, где стоял.";
// The win: rope, rod, full volume; the neighbour's computer blows up and so does he, off his balcony.
inline constexpr std::string_view recorderLaunched = "Ты привязываешь верёвку к ручке магнитофона, врубаешь его на полную громкость и раскручиваешь - ацетон делает своё дело, - пока он не зацепится за штырь, торчащий над соседским балконом. Ты дёргаешь верёвку и рвёшь её, а магнитофон продолжает орать над балконом соседа. Сосед выбегает наружу, слышно, как у него в комнате от натуги взрывается комп, взрывной волной соседа сносит с балкона - и магнитофон тоже затыкается.";
// Afterwards the neighbour turns friend, the boss goes broke and the neighbour covers for the player.
inline constexpr std::string_view happyEnding = "Выйдя из больницы, сосед перестал злоупотреблять служебным положением и стал тебе другом. А твой шеф разорился: с его корпоративной сетью что-то случилось, и она перевела все его деньги на счёт сайта одного твоего приятеля. Подозрение пало на тебя, но сосед, теперь совсем другой человек, тебя всё-таки отмазал.";
// The win's last line.
inline constexpr std::string_view victory = "С победой тебя, друг!";
// On the balcony without the rope, or sober, and for sending the recorder indoors
inline constexpr std::string_view notUnderstood = "Я не понимаю, что ты собрался делать?";

// --- The rope ---

// Repair
inline constexpr std::string_view ropeNeedsNoRepair = "Верёвка сохранилась на славу - чинить тут нечего.";
// Break: his arms are too thin.
inline constexpr std::string_view ropeWontTear = "Ты начинаешь рвать верёвку своими тощими ручонками, но ничего у тебя не выходит.";
// Send
inline constexpr std::string_view ropeToMuseum = "Угу, в музей...";
// Open
inline constexpr std::string_view ropeGoSleep = "Ты просто немного устал - иди поспи.";
// Switch on
inline constexpr std::string_view ropeCannotSwitchOn = "Верёвку включить невозможно!";
// Examine: fifty years old and still strong.
inline constexpr std::string_view ropeExamined = "Старая потрёпанная верёвка, ей уже полвека, а крепость свою не потеряла.";
// Throw away: wanted after the next binge.
inline constexpr std::string_view ropeKept = "Ну уж нет: верёвка ещё пригодится после следующей пьянки.";
// Take
inline constexpr std::string_view ropeInPocket = "Да она у тебя в кармане!";

// --- The beer ---

// Repair
inline constexpr std::string_view beerRepair = "Тебя в детстве не роняли?";
// Break
inline constexpr std::string_view beerWontBreak = "Ты собрался было грохнуть бутылку, да ничего из этого не вышло.";
// Send
inline constexpr std::string_view beerDream = "Мечтай!";
// Open, already drunk: he saves the rest for guests.
inline constexpr std::string_view beerRefused = "Пить эту отраву тебе больше неохота - адское пойло ты решаешь приберечь для гостей.";
// Open, sober: one swig of beer cut with acetone, and he is drunk.
inline constexpr std::string_view beerDrunk = "Ты срываешь пробку зубами, сплёвываешь её, делаешь глоток и суёшь бутылку обратно в карман. Пиво, похоже, разбавлено ацетоном: ты еле стоишь на ногах.";
// Switch on
inline constexpr std::string_view beerSwitchedOn = "Это каким же тупым надо быть, чтобы вообще додуматься включить пиво?";
// Examine: a German-looking label, made in China.
inline constexpr std::string_view beerLabel = "На этикетке бюргеры дубасят друг друга палками. С виду вроде немецкое, но внизу мелкими буквами написано, что сделано в Китае.";
// Throw away
inline constexpr std::string_view beerKept = "Только больной на голову выбросит целую бутылку пива.";
// Take: out of the pocket to look at the label.
inline constexpr std::string_view beerLookedAt = "Ты достаёшь бутылку из кармана и разглядываешь картинки на этикетке.";

// --- The fridge, in the kitchen ---

// Repair
inline constexpr std::string_view fridgeNotBroken = "Холодильник не сломан, чтобы его чинить.";
// Break: a kick, and a broken little toe.
inline constexpr std::string_view fridgeKicked = "Чтобы сломать холодильник, ты со всей дури пинаешь его ногой и ломаешь себе мизинец.";
// Send
inline constexpr std::string_view fridgeTooBigToPost = "Нет такой посылки, в которую влезла бы эта бандура.";
// Open: empty but for a beer, which goes into his trouser pocket.
inline constexpr std::string_view fridgeOpened = "Ты поворачиваешь железную ручку и дёргаешь дверцу. Внутри шаром покати, только бутылка пива - её ты забираешь и суёшь в самый длинный карман штанов.";
// Switch on: it is plugged in and running.
inline constexpr std::string_view fridgeAlreadyOn = "Чёрный шнур холодильника и так воткнут в розетку - он уже включён.";
// Examine: small, white, Soviet.
inline constexpr std::string_view fridgeExamined = "Самый обычный маленький белый холодильник советского производства.";
// Throw away: he kept it when last night's game took the rest.
inline constexpr std::string_view fridgeKept = "Холодильник - одна из немногих вещей, которые ты вчера не продул, так что выбрасывать его нет смысла.";
// Take: lifted with a groan, put down again.
inline constexpr std::string_view fridgeTooHeavy = "Ты поднимаешь холодильник обеими руками, тут же издаёшь характерный звук и ставишь его на место.";

// --- The wardrobe, in the hall ---

// Repair: a joke about houses of toothpicks.
inline constexpr std::string_view wardrobeBeyondRepair = "Жил когда-то мастер, который строил домики из зубочисток, да, похоже, на третьем отбросил коньки.";
// Break or throw away, rope held: no karate for hands that weak.
inline constexpr std::string_view wardrobeKarate = "Что, решил расколотить доски, как мастер карате? Побереги свои хилые ручки.";
// Break, no rope: toothpicks for the rest of his life.
inline constexpr std::string_view wardrobeSmashed = "Сбылась мечта всей твоей жизни: теперь зубочисток у тебя столько, что до конца дней не извести.";
// Then what he finds in the wreck.
inline constexpr std::string_view ropeFound = "Во! Верёвка!";
// Send: it would go by e-mail, if only there were internet.
inline constexpr std::string_view wardrobeNoEmail = "Жаль, выхода в интернет нет, а то отправил бы ты его по мылу.";
// Open: locked, and no key.
inline constexpr std::string_view wardrobeLocked = "Ты пытаешься открыть шкаф, но ничего не выходит: на дверце замок, нужен ключ.";
// Switch on: he tries, again, and swears.
inline constexpr std::string_view wardrobeWontSwitchOn = "Ты пытаешься включить шкаф - раз, другой, третий - и ругаешься последними словами.";
// Examine: solid oak, empty since the war, never had a key, there for looks.
inline constexpr std::string_view wardrobeExamined = "Старый дубовый шкаф, дубовый во всех смыслах. С войны в нём ничего не хранилось, ключа от него, похоже, отродясь не было, и стоит он в комнате для красоты.";
// Throw away: it only leaves the flat in pieces.
inline constexpr std::string_view wardrobeTakenApart = "Как этот шкаф вообще сюда затащили - никто не знает, а вынести его можно разве что по частям. Ты начинаешь его разбирать.";
// Inside, the rope, a starved moth and the wardrobe's rusty key.
inline constexpr std::string_view wardrobeInsides = "Не успев доломать его до конца, ты находишь внутри верёвку, моль, сдохшую с голодухи, и проржавевший ключ от этого самого шкафа.";
// Take: too big for one man.
inline constexpr std::string_view wardrobeTooBig = "Шкаф здоровенный - одному тебе его не унести.";

// --- The screwdriver, anywhere ---

// Break: too hard for weak hands.
inline constexpr std::string_view screwdriverWontBreak = "Сломать отвёртку не так-то просто, а уж твоими слабенькими руками - тем более.";
// Send: he curses it, and gets cursed back.
inline constexpr std::string_view screwdriverSentPacking = "Ты кроешь отвёртку на чём свет стоит: ну и что тебе с ней делать? А в ответ тебя посылают куда подальше.";
// Switch on: a madhouse joke.
inline constexpr std::string_view screwdriverSwitchedOn = "Отвёртку из двух частей включают только в дурдоме.";
// Examine: ginger handle; the ratchet one went into someone else's pocket.
inline constexpr std::string_view screwdriverExamined = "На первый взгляд обычная отвёртка с рыжей ручкой. Жаль, та, что с трещоткой, уехала в чужом кармане.";
// The loss: dropped off the balcony onto a car with an alarm, nine years inside.
inline constexpr std::string_view screwdriverThrownAway = "Просто чтобы избавиться от отвёртки, ты выходишь на балкон и швыряешь её вниз. Тут же истошно воет сигнализация какой-то иномарки, и тебе обещают свободу лет эдак через девять.";
// 44 spaces, then the verdict.
inline constexpr std::string_view gameOver = "                                            !ГЕЙМ ОВЕР, ЧУВАК!";
// Take: a jibe about tightening his brains with it.
inline constexpr std::string_view screwdriverHeld = "Ты стоишь как дурак с отвёрткой в руке. Подкрути-ка ею себе мозги - глядишь, поумнеешь.";
// Repair: nothing to repair.
inline constexpr std::string_view screwdriverNotBroken = "Многие пытались починить несломанную отвёртку, и не всем это удалось.";
// Open: a voice inside says it is taken.
inline constexpr std::string_view screwdriverOccupied = "Ты пытаешься открыть отвёртку и слышишь изнутри вопль: «Занято!»";
// Then the advice that goes with it.
inline constexpr std::string_view seekHelp = "Лечиться надо, друг, лечиться...";

// --- The computer, in the machine room ---

// Repair
inline constexpr std::string_view computerNotBroken = "Да не сломан комп... кажется...";
// Send: no envelope fits it, or it would go to grandad for chopping wood.
inline constexpr std::string_view computerNoEnvelope = "Жаль, комп в конверт не влезает, а то ты давно хотел отправить его деду - пусть бы дрова на нём колол.";
// Open: a grinning screwdriver inside the case.
inline constexpr std::string_view computerOpened = "Ты снимаешь крышку с системного блока своего зверя и находишь внутри... отвёртку :-D";
// Switch on: it boots, nothing new on the disks, off again.
inline constexpr std::string_view computerBooted = "Комп, как обычно, пищит и жужжит, и грузится Мастдай. Ты шаришься по винчестерам, ничего нового не находишь и вырубаешь машину.";
// Examine: a year old, full of hacker tools, but it has to be on.
inline constexpr std::string_view computerExamined = "Отличный комп, всего год от роду. На винте полно хакерского барахла, но чтобы до него добраться, комп надо включить.";
// Throw away: he cannot bring himself to.
inline constexpr std::string_view computerKept = "Рука не поднимается выбросить такой комп.";
// Break: the idea alone makes him feel a fool.
inline constexpr std::string_view computerSpared = "От одной мысли сломать собственный комп ты вдруг чувствуешь себя идиотом.";
// Take: he sees no reason to.
inline constexpr std::string_view computerNotWanted = "Как ни пыжишься, не можешь сообразить, на кой тебе брать комп.";

// --- Nothing chosen ---

// A long think, and no idea yet.
inline constexpr std::string_view noIdea = "Ты долго-долго думал, чем бы теперь заняться, но ни одна идея пока так и не пришла в голову.";

// --- The window ---

inline constexpr std::string_view windowTitle = " Brindlecove [Text Quest]";
inline constexpr std::string_view enter = "ввод";
inline constexpr std::string_view clear = "очистить";
inline constexpr std::string_view restart = "заново";
inline constexpr std::string_view help = "помощь";
inline constexpr std::string_view author = "автор";
inline constexpr std::string_view exit = "выход";
inline constexpr std::string_view menuHeading = "[ game menu ]";
inline constexpr std::string_view movesCaption = "Ходов:";
inline constexpr std::string_view objectsCaption = "Предметы:";
inline constexpr std::string_view roomCaption = "Комната:";
inline constexpr std::string_view stateCaption = "Состояние:";

// Names a screen reader gives the boxes that have no caption beside them.
inline constexpr std::string_view storyName = "История";
inline constexpr std::string_view actionName = "Действие";
inline constexpr std::string_view objectName = "Предмет";

// Shown beside the move counter when it can count no further: the day is over and only
// "заново" goes on.
inline constexpr std::string_view outOfMoves = "Всё, день кончился, ходов больше нет. Дальше только «заново».";

// The window's saved games: the story's context menu, the file dialogs, what a save or an opening
// says. "{}" marks where the window puts the file's name or why it failed.
inline constexpr std::string_view windowSaveItem = "Сохранить игру…";
inline constexpr std::string_view windowOpenItem = "Открыть игру…";
inline constexpr std::string_view windowSaveTitle = "Куда сохранить игру";
inline constexpr std::string_view windowOpenTitle = "Какую игру открыть";
inline constexpr std::string_view windowGamesFilter = "Сохранённые игры (*.txt)";
inline constexpr std::string_view windowAllFilesFilter = "Все файлы (*)";
inline constexpr std::string_view windowSaved = "Сохранил игру в «{}» - открывай хоть тут (Ctrl+O), хоть в терминале, хоть на странице.";
inline constexpr std::string_view windowNotSavedTitle = "Не сохранилось";
inline constexpr std::string_view windowNotOpenedTitle = "Не открылось";
// After a refusal while a game is on: the game goes on untouched.
inline constexpr std::string_view windowPlayOn = "Играем дальше как есть.";
// After a refusal at the start (a file named on the command line, --continue): a new day instead.
inline constexpr std::string_view windowNewDayInstead = "Так что день начинается с начала.";
// --continue when no game was kept.
inline constexpr std::string_view windowNothingKept = "Продолжать нечего: недоигранной игры не осталось.";
// When the game in play cannot be kept as it goes; "{}" is the sentence that says why.
inline constexpr std::string_view windowNotKept = "{} Так что игру по ходу запомнить негде: закроешь окно - пропадёт. Сохрани её сам (Ctrl+S).";

// --- About and Help ---

inline constexpr std::string_view aboutTitle = "About";
inline constexpr std::string_view helpTitle = "Help";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view banner = "[ Brindlecove ]  ";
inline constexpr std::string_view authorLine = "  Brindlecove Team   [brindlecove]";
inline constexpr std::string_view webAddress = " https://brindlecove.example/";
inline constexpr std::string_view mailAddress = " e-mail: hi@brindlecove.example";
// Three lines joined by "\n"; the last is short so that the OK button stays clear of it.
inline constexpr std::string_view blurb = "Интересный, по мнению авторов, квест:\nуйма приколов не даст скучать и самому\nмрачному геймеру.";
inline constexpr std::string_view helpHeading = "Помощь";
inline constexpr std::string_view helpText =
    "Передвижение по квартире производится путём нажатия кнопок:\r\n"
    "1. север\r\n"
    "2. запад\r\n"
    "3. восток\r\n"
    "4. юг\r\n"
    "\r\n"
    "С предметами можно производить любые из восьми возможных операций:\r\n"
    "1. взять\r\n"
    "2. выбросить\r\n"
    "3. исследовать\r\n"
    "4. и т. д.\r\n"
    "\r\n"
    "После ввода параметров нажмите кнопку [ввод].\r\n";

// --- The game in a terminal (brindlecove-tty) ---
// The status line reuses the window's captions above; "{}" marks where the program puts a value.

inline constexpr std::string_view ttySelected = "Выбрано:";
// After «очистить».
inline constexpr std::string_view ttyCleared = "Выбор пуст: ни действия, ни предмета.";
inline constexpr std::string_view ttyActions = "Действия:";
inline constexpr std::string_view ttyDirections = "Куда идти:";
inline constexpr std::string_view ttyMenu = "Ещё:";
inline constexpr std::string_view ttyReadBack = "Без хода:";
inline constexpr std::string_view ttyPrompt = "Что дальше? ";
// The terminal's own commands, which count no move.
inline constexpr std::string_view ttyMenuWord = "меню";
inline constexpr std::string_view ttyRepeatWord = "повтор";
inline constexpr std::string_view ttyLookWord = "осмотреться";
inline constexpr std::string_view ttyStatusWord = "статус";
inline constexpr std::string_view ttyUndoWord = "назад";
inline constexpr std::string_view ttyAgainWord = "снова";
inline constexpr std::string_view ttyBriefWord = "кратко";
inline constexpr std::string_view ttyVerboseWord = "подробно";
inline constexpr std::string_view ttySaveWord = "сохранить";
inline constexpr std::string_view ttyLoadWord = "загрузить";
inline constexpr std::string_view ttyScriptWord = "запись";
inline constexpr std::string_view ttyWaitWord = "ждать";
inline constexpr std::string_view ttyExitsWord = "выходы";
inline constexpr std::string_view ttyAboutWord = "об игре";
inline constexpr std::string_view ttyInventoryWord = "инвентарь";
inline constexpr std::string_view ttyHintWord = "подсказка";
inline constexpr std::string_view ttyBackWord = "вернуться";
// What each of them does, for the help.
inline constexpr std::string_view ttyMenuMeans = "всё, что можно сейчас";
inline constexpr std::string_view ttyHelpMeans = "вот эта подсказка";
inline constexpr std::string_view ttyExitMeans = "уйти (спросит)";
inline constexpr std::string_view ttyRepeatMeans = "ещё раз последнее, что случилось";
inline constexpr std::string_view ttyLookMeans = "комната, выходы и что под рукой";
inline constexpr std::string_view ttyStatusMeans = "где ты, в каком ты виде и сколько ходов";
inline constexpr std::string_view ttyUndoMeans = "забрать последний ход обратно";
inline constexpr std::string_view ttyAgainMeans = "сделать последнее ещё раз";
inline constexpr std::string_view ttyBriefMeans = "знакомую комнату называть одной строкой";
inline constexpr std::string_view ttyVerboseMeans = "каждая комната целиком, как впервые";
inline constexpr std::string_view ttySaveMeans = "сохранить игру в файл (спросит куда)";
inline constexpr std::string_view ttyLoadMeans = "загрузить игру из файла (спросит откуда)";
inline constexpr std::string_view ttyScriptMeans = "писать всю игру в файл или бросить писать";
inline constexpr std::string_view ttyWaitMeans = "постоять, ничего не делая";
inline constexpr std::string_view ttyExitsMeans = "куда отсюда можно пойти";
inline constexpr std::string_view ttyAboutMeans = "кто это сделал";
inline constexpr std::string_view ttyInventoryMeans = "что у тебя в карманах";
inline constexpr std::string_view ttyHintMeans = "намёк, куда копать дальше, по одному за раз";
inline constexpr std::string_view ttyBackMeans = "в комнату, где ты был до этой";
inline constexpr std::string_view ttyRestartMeans = "начать день сначала (спросит)";
// After a move, and for «осмотреться»: the ways out, then the things the player can use here.
inline constexpr std::string_view ttyWhere = "Выходы: {}. Под рукой: {}.";
inline constexpr std::string_view ttyNone = "ничего";
inline constexpr std::string_view ttyNoExit = "никуда";
// A line that names a thing that is not here; then the things that are.
inline constexpr std::string_view ttyNotHere = "«{}» - такого тут нет. Под рукой: {}.";
// A line, or the word of it, that names nothing; then the actions in words, then the word
// for the help.
inline constexpr std::string_view ttyNotUnderstood = "«{}» - это что вообще? Делать можно вот что: {}; ходить - по сторонам света или в комнату по имени. Остальное - «{}».";
// A move that is closed, then the ways out.
inline constexpr std::string_view ttyNoWayThere = "«{}» - туда отсюда не пройти. Выходы: {}.";
// A verb the game has no action for, then the actions in words.
inline constexpr std::string_view ttyUnknownVerb = "«{}» - так я не умею. Умею: {}.";
inline constexpr std::string_view ttyDrinkHint = "Пиво тут пьют так: «открыть пиво».";
// The verb as it is asked for: «Что открыть?»
inline constexpr std::string_view ttyWhatTo = "Что {}?";
// An object without a verb, in its instrumental: «Что сделать с холодильником?»
inline constexpr std::string_view ttyWhatWith = "Что сделать с {}? Скажи глагол: «{}», «{}»...";
// A room that is not next door, then where one can go.
inline constexpr std::string_view ttyRoomNotNextDoor = "«{}» - отсюда туда не попасть, это не соседняя комната. Выходы: {}.";
inline constexpr std::string_view ttyAlreadyThere = "Ты и так тут: {}.";
// Brief mode: a room seen before, by its name.
inline constexpr std::string_view ttyRoomAgain = "Снова {}.";
inline constexpr std::string_view ttyBriefOn = "Ладно, знакомые комнаты - одной строкой. «подробно» - снова целиком.";
inline constexpr std::string_view ttyVerboseOn = "Ладно, каждая комната - целиком. «кратко» - знакомые одной строкой.";
inline constexpr std::string_view ttyNothingToRepeat = "Снова - что? Ты ещё ничего не делал.";
inline constexpr std::string_view ttyWaited = "Ты стоишь и ждёшь. Ничего не происходит: само тут ничего не делается.";
inline constexpr std::string_view ttyExits = "Выходы: {}.";
inline constexpr std::string_view ttyAtHand = "Под рукой: {}.";
// «инвентарь»: what the player carries, then what else is at hand in the room.
inline constexpr std::string_view ttyCarried = "В карманах: {}. А тут под рукой: {}.";
// «вернуться» before any move.
inline constexpr std::string_view ttyNoWayBack = "Вернуться некуда: ты ещё никуда не ходил.";
// A word one or two slips from a known one: the known one, asked about; «да» plays it.
inline constexpr std::string_view ttyAskTypo = "Ты про «{}»?";
// «ой» or «oops» with nothing to put right.
inline constexpr std::string_view ttyNothingToCorrect = "Поправлять нечего: прошлую строку я и так понял.";
// «подсказка»: one nudge toward the next step, from what the player has done so far.
inline constexpr std::string_view ttyHintComputer = "Начни с компа: загляни-ка ему под крышку, мало ли что там завалялось.";
inline constexpr std::string_view ttyHintFridge = "На кухне стоит холодильник. Вдруг в нём найдётся, чем поправить здоровье?";
inline constexpr std::string_view ttyHintDrink = "Трезвым ты тут ничего путного не сделаешь, а в кармане у тебя как раз пиво.";
inline constexpr std::string_view ttyHintRecorder = "Магнитофон в прихожей сам себя не переделает. Отвёртка при тебе, голова весёлая - самое время.";
inline constexpr std::string_view ttyHintRope = "Без верёвки дальше никак. Старый шкаф в зале явно что-то прячет, и жалеть его незачем.";
inline constexpr std::string_view ttyHintBalcony = "Всё, что нужно, у тебя есть. Теперь на балкон.";
inline constexpr std::string_view ttyHintLaunch = "Штырь над соседским балконом, верёвка, магнитофон, который орёт как резаный... Отправь-ка соседу привет.";
inline constexpr std::string_view ttyHintOver = "Подсказывать больше нечего: игра окончена.";
// Saving and loading; "{}" is the file.
inline constexpr std::string_view ttyAskSaveFile = "Куда сохранить? Пустая строка - в {}";
inline constexpr std::string_view ttyAskLoadFile = "Откуда загрузить? Пустая строка - из {}";
inline constexpr std::string_view ttyFilePrompt = "(файл) ";
inline constexpr std::string_view ttySaved = "Сохранил в {}.";
inline constexpr std::string_view ttyLoaded = "Загрузил {}.";
inline constexpr std::string_view ttyLoadRefused = "Играем дальше как есть.";
// Why a file could not be written or read, after the file's name (fileNotWritten and the like).
inline constexpr std::string_view ttyErrNoSpace = "на диске нет места";
inline constexpr std::string_view ttyErrNoRights = "нет прав";
inline constexpr std::string_view ttyErrNoSuchFile = "такого файла нет";
inline constexpr std::string_view ttyErrNotAFolder = "по дороге к нему не папка, а файл";
inline constexpr std::string_view ttyErrReadOnly = "диск только для чтения";
inline constexpr std::string_view ttyErrIsAFolder = "это папка, а не файл";
inline constexpr std::string_view ttyNoDataFolder = "Не знаю, где твоя папка: нет ни XDG_DATA_HOME, ни HOME.";
// The transcript of the session.
inline constexpr std::string_view ttyAskScriptFile = "Куда писать игру? Пустая строка - в {}";
inline constexpr std::string_view ttyScriptStarted = "Пишу всю игру в {}. «запись» ещё раз - перестану.";
inline constexpr std::string_view ttyScriptStopped = "Всё, больше не пишу в {}.";
// After a line saying why a transcript cannot be written.
inline constexpr std::string_view ttyScriptGoesOnWithout = "Играем дальше без записи.";
// The game in play, kept as it goes; "{}" is the program's name.
// A plain start with a game kept from before.
inline constexpr std::string_view ttyKeptGameThere = "Прошлая игра хранится там, где ты её бросил: «{} --continue» вернёт к ней. Сделаешь ход здесь - новая игра её заменит.";
inline constexpr std::string_view ttyResumed = "Продолжаем с того места, где ты остановился.";
// --continue with nothing kept, or with a kept game that would not load (its line comes first).
inline constexpr std::string_view ttyNothingToResume = "Продолжать нечего, начинаем день с утра.";
// At the end of input, Ctrl-C or «выход», with the game kept.
inline constexpr std::string_view ttyKeptForLater = "Игра сохранена по ходу: «{} --continue» вернёт тебя ровно сюда.";
// After a line saying why the game could not be kept, and once it can again.
inline constexpr std::string_view ttyNotKept = "Играем дальше, но по ходу игра пока не хранится: попробую на каждом ходу.";
inline constexpr std::string_view ttyKeptAgain = "Игра снова хранится по ходу, вся.";
// Printed before the opening text when the day starts over.
inline constexpr std::string_view ttyRestarted = "Заново так заново.";
// The questions before «заново» and «выход», the prompt that waits for the answer, and a no.
inline constexpr std::string_view ttyAskRestart = "Точно начать день заново? Да или нет?";
inline constexpr std::string_view ttyAskExit = "Правда уходишь? Да или нет?";
inline constexpr std::string_view ttyYesOrNo = "(да/нет) ";
inline constexpr std::string_view ttyNotAsked = "Ну и ладно, играем дальше.";
// After the paragraphs that win or lose the game; then the words of what is left.
// Then the words left: «заново», «назад», «загрузить», «помощь», «выход».
inline constexpr std::string_view ttyGameWon = "Всё, ты победил, игра окончена. Дальше только «{}», «{}», «{}», «{}» или «{}».";
inline constexpr std::string_view ttyGameLost = "Всё, ты проиграл, игра окончена. Дальше только «{}», «{}», «{}», «{}» или «{}».";
// A choice refused after the end, then the same words.
inline constexpr std::string_view ttyAfterTheEnd = "«{}» - игра уже окончена. Дальше только «{}», «{}», «{}», «{}» или «{}».";
// After «назад»; then the ways out and the things at hand.
// Then the room the player is back in.
inline constexpr std::string_view ttyUndone = "Ладно, этого не было. Ты снова тут: {}.";
inline constexpr std::string_view ttyNothingToUndo = "Назад некуда: ты ещё ничего не сделал.";
inline constexpr std::string_view ttyUndoStopsAtRestart = "Назад некуда: дальше начала нового дня не отмотать.";
inline constexpr std::string_view ttyUndoStopsAtLoad = "Назад некуда: дальше загруженной игры не отмотать.";
// Then how many lines can be taken back one after another.
inline constexpr std::string_view ttyUndoStopsAtLimit = "Назад некуда: больше {} строк подряд не помню.";
// After the opening: how to begin, with the word of the help.
inline constexpr std::string_view ttyHelpEnglish = "По-английски тоже понимаю: «open fridge», «go north», «x wardrobe», «look», «save». Отвечаю всё равно по-русски.";
inline constexpr std::string_view ttyHelpParser = "Знаки препинания, «пожалуйста» и инструмент («отвёрткой») можно не стесняться: их я пропускаю. Глагол без предмета - спрошу, что именно; предмет без глагола - спрошу, что с ним делать. В соседнюю комнату можно по имени: «на кухню», «в зал».";
inline constexpr std::string_view ttyHelpForgiving = "Слово можно в любой форме: «открою холодильнику» тоже сойдёт. Опечатку переспрошу - «да» или «нет», а «ой» и правильное слово поправят прошлую строку. Забыл переключить раскладку - пойму и так. Застрял - «{}».";
inline constexpr std::string_view ttyFirstHint = "Пиши, что делать, одной строкой: «{} {}», «на {}». Пустая строка - что можно сейчас, «{}» - как тут всё устроено.";
// The help: what the game is, how a line reads, then the keys and words group by group.
inline constexpr std::string_view ttyHelpIntro = "Ты ходишь по квартире и что-нибудь делаешь с вещами. Одна строка - один приказ, ходом считаются переход и «ввод».";
inline constexpr std::string_view ttyHelpOneLine = "Действие и предмет можно сразу, словом или клавишей: «{} {}», «{} {}», «{} {}», «{}{}». Глагол - хоть «{}», хоть «{}», предмет - хоть «{}», хоть «{}», «ё» можно писать как «е».";
inline constexpr std::string_view ttyHelpMoves = "Идти - буквой, словом или «на {}», «иди на {}».";
inline constexpr std::string_view ttyHelpStepByStep = "Можно и по шагам: выбрать действие, потом предмет, потом «{}».";
inline constexpr std::string_view ttyHelpObjects = "Предметы (не все сразу под рукой):";
inline constexpr std::string_view ttyHelpBlank = "Пустая строка - что можно прямо сейчас.";
// The help's line on the other languages: their words, each of which is also a command.
inline constexpr std::string_view ttyHelpLanguage = "Другой язык - «{}»: вся история перескажется заново, а игра пойдёт дальше.";
// The words that switch the game to this language, the first of them the one the help gives.
inline constexpr std::string_view ttyLanguageWords = "по-русски русский russian";
// Said in the language just chosen, before the whole story told again in it.
inline constexpr std::string_view ttyLanguageChosen = "Ладно, дальше по-русски. Вот вся история заново:";
inline constexpr std::string_view ttyGoodbye = "Ну, бывай!";
// brindlecove-tty --help; "{}" is the program's name, then the language codes.
inline constexpr std::string_view ttyUsage = "Как запускать: {} [-h|--help] [-v|--version] [--language {}] [--continue]\nИгра в терминале: читает строки со стандартного ввода, отвечает в стандартный вывод. В игре - «помощь».\nИгра хранится по ходу; --continue продолжает её с того места, где её бросили.\n";
inline constexpr std::string_view ttyUnknownOption = "brindlecove-tty: такого ключа нет: {}. Есть -h (--help), -v (--version), --language {} и --continue.";
// On standard error when the story cannot be written out; the system's reason follows.
inline constexpr std::string_view ttyWriteFailed = "brindlecove-tty: текст не выводится: ";
// On standard error when what the player types cannot be read; the system's reason follows.
inline constexpr std::string_view ttyReadFailed = "brindlecove-tty: ввод не читается: ";

// --- The game in a web page ---

// «выход» cannot close a browser tab: the page clears and says this instead.
inline constexpr std::string_view webEnded = "Всё, игра окончена. Вкладку закроешь сам, когда захочешь, - или начни день по новой, с трезвой головы.";
inline constexpr std::string_view webNewGame = "новая игра";
// Asks for the large layout, with bigger buttons and the captions beside the boxes.
inline constexpr std::string_view webLarger = "крупнее";
// The same button while the large layout is on: back to the window's own sizes.
inline constexpr std::string_view webSmaller = "мельче, как в окне";
// Said once the layout button has done its work: the large layout is on, or the window's again.
inline constexpr std::string_view webLargeOn = "Теперь всё крупно: кнопки здоровые, подписи рядом с полями, промахнуться трудно.";
inline constexpr std::string_view webLargeOff = "Вернул как в окне: всё мелкое, зато каждая кнопка на своём законном месте.";
// Beside it: the game to a saved-game file, a game from one, and the story as plain text.
inline constexpr std::string_view webSaveFile = "сохранить в файл";
inline constexpr std::string_view webOpenFile = "открыть из файла";
inline constexpr std::string_view webTranscript = "вся история текстом";
// The names the browser offers for those two files.
inline constexpr std::string_view webSavedFileName = "brindlecove-game.txt";
inline constexpr std::string_view webTranscriptFileName = "brindlecove-story.txt";
// The close box of the page's About and Help panels, as a screen reader names it.
inline constexpr std::string_view webClose = "закрыть";
// The close button of a notice about the stored game or a file, as a screen reader names it.
inline constexpr std::string_view webCloseNotice = "закрыть сообщение";
// A stored game that does not play back here: another version, damaged, or edited by hand.
inline constexpr std::string_view webSetAside = "Сохранённая игра сюда не подходит (другая версия или запись испорчена) - отложил её в сторону, начинаем с утра.";
// When a stored game does not play back here and cannot even be copied aside: it stays where it
// is, and this tab keeps nothing.
inline constexpr std::string_view webCannotSetAside = "Сохранённая игра сюда не подходит, а отложить её некуда: браузер больше ничего не берёт. Оставил её как есть, а эту игру здесь не сохраняю.";
// Said once when the browser's storage is off or full and nothing of this game is kept yet.
inline constexpr std::string_view webCannotKeep = "Браузер не даёт сохранить игру: играть можно, но после перезагрузки всё начнётся сначала. На следующем ходу попробую ещё.";
// Said once when the browser stops taking the moves of a game it kept before.
inline constexpr std::string_view webKeptEarlier = "Браузер перестал сохранять ходы: перезагрузишь - вернёшься туда, где сохранилось в последний раз. На следующем ходу попробую ещё.";
// Another version of the page, open in another tab, keeps its own game now.
inline constexpr std::string_view webGoesOnElsewhere = "В другой вкладке открыта другая версия игры, и хранит она теперь свою. Твою игру отсюда я отложил в сторону; что сыграешь здесь дальше, не сохранится.";
// The same, when this tab's game cannot even be copied aside.
// Above the set-aside games, when storage holds any: a button to download each, one to forget them.
inline constexpr std::string_view webSetAsideList = "В браузере лежат отложенные игры, которые сюда не подошли. Любую можно скачать файлом - вдруг пригодится:";
// "{}" is the game's number in the list.
inline constexpr std::string_view webSetAsideDownload = "скачать {}";
inline constexpr std::string_view webSetAsideForget = "выбросить их все";
// The name the browser offers for a set-aside game's file; "{}" is its number.
inline constexpr std::string_view webSetAsideFileName = "brindlecove-set-aside-{}.txt";
// A file too large to be any saved game, refused before it is read; "{}" is its name.
inline constexpr std::string_view webFileTooLarge = "Файл «{}» великоват для сохранённой игры: таких длинных игр не бывает. Не открываю, играем дальше как есть.";
inline constexpr std::string_view webGoesOnUnkept = "В другой вкладке открыта другая версия игры, и хранит она теперь свою, а твою отложить некуда: что сыграешь здесь, не сохранится.";
// This language by its own name, on the button that switches the page to it.
inline constexpr std::string_view webLanguageName = "Русский";

// --- The player's files: saved games, transcripts, the game in play (the window and the terminal alike) ---
// "{}" is the file, then why the system refused.
inline constexpr std::string_view fileNotWritten = "Не записал {}: {}.";
// After fileNotWritten when a file of that name was there before.
inline constexpr std::string_view fileOldKept = "Старый файл цел, каким был.";
inline constexpr std::string_view fileNotOpened = "Не открыть {}: {}.";
// The file, then why the game in it was refused (one of the saved-game lines below).
inline constexpr std::string_view fileGameRefused = "Файл {}. {}";
// The folder, then why it could not be made.
inline constexpr std::string_view fileFolderNotMade = "Не создать папку {}: {}.";
inline constexpr std::string_view fileNoStateFolder = "Не знаю, где хранить игру по ходу: нет ни XDG_STATE_HOME, ни HOME.";
// Why not, after one of the lines above; the others are the terminal's ttyErr... lines.
inline constexpr std::string_view fileErrPipe = "это канал (pipe), а не файл; ждать его не буду";
inline constexpr std::string_view fileErrSocket = "это сокет, а не файл";
inline constexpr std::string_view fileErrDevice = "это устройство, а не файл";
inline constexpr std::string_view fileErrNotRegular = "это не обычный файл";
inline constexpr std::string_view fileErrNotAFolder = "это файл, а не папка";
inline constexpr std::string_view fileErrLinkLoop = "ссылки ведут по кругу";
inline constexpr std::string_view fileErrNameTooLong = "имя длинновато, система такое не берёт";
inline constexpr std::string_view fileErrDisk = "диск не читается и не пишется, с ним что-то не то";
inline constexpr std::string_view fileErrTooLarge = "файл вырос больше, чем тут позволено";
inline constexpr std::string_view fileErrPipeClosed = "на том конце канала уже никто не читает";
// The kept game changed under this copy of the game: another copy keeps its own there now.
inline constexpr std::string_view fileErrKeptElsewhere = "его тем временем переписала другая копия игры";
inline constexpr std::string_view fileErrNoResources = "системе не хватает памяти или открытых файлов";
// Any other failure, with the system's number for it.
inline constexpr std::string_view fileErrOther = "система отказала (ошибка {})";

// --- The saved-game file (every front end loads it alike) ---
// Why a file was not loaded; "{}" is the line of the file where it went wrong.

inline constexpr std::string_view savedNotAGame = "Это не сохранённая игра, а какой-то посторонний файл: не загружаю.";
// The version the file names, then this game's.
inline constexpr std::string_view savedOtherVersion = "Эту игру сохраняла другая версия («{}», а тут «{}»): не загружаю.";
inline constexpr std::string_view savedUnknownLine = "В сохранённой игре на строке {} написано непонятно что: не загружаю.";
inline constexpr std::string_view savedDoesNotPlayBack = "Сохранённая игра не сходится: на строке {} нажато то, что в той игре не нажать. Не загружаю.";
// The file's end line is missing or cut.
inline constexpr std::string_view savedTorn = "Сохранённая игра оборвана: в конце нет строки с числом нажатий - видно, файл недописали. Не загружаю.";
// The end line counts other presses than the file holds: what it says, then what there is.
inline constexpr std::string_view savedEndMiscounts = "Сохранённая игра не сходится с концом: по последней строке число нажатий {}, а в файле - {}. Не загружаю.";
// A NUL byte, on the line given.
inline constexpr std::string_view savedNotText = "На строке {} нулевой байт: это вообще не текст, а не то что сохранённая игра. Не загружаю.";

// --- Said to a screen reader ---

// Before the word just chosen: «действие: открыть», «предмет: комп».
inline constexpr std::string_view saidAction = "действие: ";
inline constexpr std::string_view saidObject = "предмет: ";
// After «очистить».
inline constexpr std::string_view saidChoiceEmpty = "выбор пуст: ни действия, ни предмета";
// The name of the Help dialog's hidden button, where the focus rests as it opens; its
// caption stays «OK» like the visible one's, but by ear the two must differ.
inline constexpr std::string_view saidHiddenButton = "кнопка-невидимка, жать бесполезно: Tab - к тексту помощи и к OK";
// After the last paragraph of a won or lost game: what the window still offers.
inline constexpr std::string_view saidGameOver = "всё, игра окончена: дальше только «заново», «помощь», «автор» или «выход»";

// --- Starting the window (on standard error) ---
// "{}" marks where the program puts a value.

inline constexpr std::string_view startNoDisplay = "brindlecove: дисплея нет (ни DISPLAY, ни WAYLAND_DISPLAY) - окну открываться негде. Без дисплея играй в терминале: brindlecove-tty";
// The display the window was sent to, as DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM names it.
inline constexpr std::string_view startDisplayFailed = "brindlecove: дисплей «{}» не отвечает - окну открываться негде. Без дисплея играй в терминале: brindlecove-tty";
// The window system asked for (QT_QPA_PLATFORM, -platform) that Qt has no plugin for, then those it has.
inline constexpr std::string_view startPlatformUnknown = "brindlecove: оконной системы «{}» Qt не знает - окну открываться не на чем. Знакомые ему: {}.";
// The font families that are missing, then the packages that bring them.
inline constexpr std::string_view startFontsMissing = "brindlecove: не нашёл шрифт {} - надписи вылезут за края кнопок. Поставь пакет {}, и всё влезет.";
// When no installed font has Russian letters at all: the packages of the window's fonts.
inline constexpr std::string_view startNoFontAtAll = "brindlecove: ни одного шрифта с русскими буквами - вместо слов будут квадратики, читать нечего. Поставь {}, и буквы вернутся.";
// The window's size, then the screen's, in the screen's own pixels ("2180 × 1388").
inline constexpr std::string_view startWindowTooLarge = "brindlecove: окно {} не влезает в экран {} - кнопки уедут за край. Убавь масштаб (QT_SCALE_FACTOR).";
// The display that went away while the window was open.
inline constexpr std::string_view startDisplayLost = "brindlecove: дисплей «{}» пропал посреди игры - окно ушло вместе с ним.";
// The package with Qt's own Russian texts.
inline constexpr std::string_view startQtRussianMissing = "brindlecove: нет русских переводов Qt - меню окна заговорят по-английски. Поставь пакет {}.";

} // namespace game::ru
// clang-format on
