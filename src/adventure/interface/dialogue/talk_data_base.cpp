/*
 * Builds the table of conversations from functions that each return one dialogue.
 * Init_Talk_DataBase stores them under their numbers, and for the one dialogue that exists in two
 * languages it goes by the language held in the current component. onStart and updateDB therefore
 * set that language before they build. Talk_Control reads the finished table and also writes to it
 * when an option is used up.
 */
#include "adventure/interface/dialogue/talk_data_base.h"

#include "engine/engine.h"
#include "shell/vocabulary.h"

using namespace engine;

namespace {

using Dialogue = TalkDataBase::Talk_Class_Num;
using Node = TalkDataBase::Node;
using Languages = StringDataBase::Languages;

// In the control text, A91122 makes option 1 end the talk, keeps 2 and 3 on offer and lets 4 and 5
// be chosen once. T12345 gives each option its own trigger. The branch and level digits are all 0,
// so the menu comes back after each choice that does not end the talk.
Dialogue pingPong() {
    const Node menu = {"G00000N00000A91122T12345/0/12/34/5/6",
                       "Quit.../Quiting...",
                       "Ping./Ping.../Pong",
                       "Pong./Pong.../Ping!",
                       "Nothing 1/Nothing...",
                       "Nothing 2/"};
    return {.Dialog_Num = 0,
            .Intro_Text = "Ping...",
            .Pong_Text = "...Pong!!!",
            .Pong_Narr = Narrator::Green,
            .allowDialog = true,
            .Talk_Tree = {{menu}}};
}

// Moves between menus. In `first`, option 2 has level digit 1 and leads to `second`; there option
// 3 has branch digit 1 and level digit 0 and leads to `otherBranch`, whose option 1 leads back to
// `first`. The digits are indexes into Talk_Tree, so a menu that moves in the tree needs the
// digits that lead to it changed. The last four branches have no levels, and currentNode gives
// null there.
Dialogue branchingTest() {
    const Node first = {"G00000N01000A11122T00100/010/1/0101/013/04",
                        "Esse é o primeiro.../Esse é o primeiro.../Sim, é o PRIMEIRO!/Ah... okay então!",
                        "Vai para o segundo.../Vamos para o segundo...",
                        "Do Meio./Do Meio./Do meio... e DAI?!/Só relembrando.../Grrr... okay,Okay!",
                        "Penúltimo e o..../Penúltimo e o..../...e o ultimo?/Sim!",
                        "...finalmente último./...finalmente último./...<sign>..."};
    const Node second = {"G00100N10011A11129T00200/03/03/0/03/03",
                         "O Segundo aqui nao faz nada./O Segundo aqui nao faz nada./Realmente não faz nada...",
                         "Volta para o Primeiro.../Volta para o Primeiro.../Okay, Okay...",
                         "Vai para o novo Galho.../",
                         "Penúltimo que some..../Penúltimo que some..../Sumiu!",
                         "Sair.../Bye bye.../Humpt..."};
    const Node otherBranch = {"G01110N00001A12229T00300/0/03/03/0/0",
                              "Volta para falas iniciais.../Volta para falas iniciais...",
                              "Que porra é essa?!/Que porra é essa?!/Porra Nenhuma!",
                              "Repita...Falhou Duplo Clik/Repita...Falhou Duplo Clik/Agora já esta funcionando.",
                              "??\?/",
                              "Sair da conversa.../"};
    return {.Dialog_Num = 1,
            .Intro_Text = "Hello?...",
            .Pong_Text = "Fuck off!!!",
            .allowDialog = true,
            .Talk_Tree = {{first, second}, {otherBranch}, {}, {}, {}, {}}};
}

// allowDialog stays false, so Obj_Talk plays these two lines and opens no menu, even when asked
// for one.
Dialogue greeting(int number, const char* opening, const char* answer, int narrator) {
    return {.Dialog_Num = number, .Intro_Text = opening, .Pong_Text = answer, .Pong_Narr = narrator};
}

/// The player and a character, with one menu and no portraits.
Dialogue interview(int number, const char* opening, const char* answer, const Node& menu) {
    // The left portrait must be set, because its default is 1. The tree holds only branch 0, level
    // 0, so an option that is to return to the menu needs 0 for both its branch and its level
    // digit.
    return {.Dialog_Num = number,
            .Intro_Text = opening,
            .Ping_Narr = Narrator::Plain,
            .Pong_Text = answer,
            .Pong_Narr = Narrator::Character,
            .allowDialog = true,
            .leftPortrait = 0,
            .Talk_Tree = {{menu}}};
}

Dialogue shopOwner() {
    // Neighbouring string literals are joined, so only "/" parts the fields. Option 3 has the
    // narrators 0444000440, ten digits for the ten fields after its label; a line added or removed
    // needs its digit changed too.
    const Node menu = {"G00000N00000A91222T00000/04/04/0444000440/040044/0440",
                       "Thats all... Bye!/Thats all... Bye!/Get lost...",
                       "Who are you?/Who are you?/I am the owner of this shop",
                       "Where do you keep your money?/Where do you keep your money?/All my money is rigth here in "
                       "the.../Wait.../Why do you want to know it?/Just curious... about.../Err... about.../Bussines "
                       "managment!/Thats none of your bussines/Get Lost!/Okay, okay....",
                       "So, how is bussines?/So, how is bussines?/Are you buying anything or what?/No.../I dont have "
                       "any money right now/I have real customer do deal/So... Get lost!",
                       "Do you accept Hotel Credit?/Do you accept Hotel Credit?/No/Only real cash in my hand!/Okay..."};
    return interview(5, "Hi! Can we talk?", "Be quick... I am busy!", menu);
}

constexpr int priest = 10;
// Both languages use this text, so their options must keep the same lines and order of speakers.
// A92210 makes option 1 end the talk, lets 2 and 3 be asked once and 4 repeatedly, and never
// offers 5.
constexpr const char* priestControl = "G00000N00000A92210T00000/04/0404/0444/0404/";

Dialogue priestInEnglish() {
    const Node menu = {
        priestControl,
        "Bye.../Bye.../Watch out, this place is too dangerous for outsiders like you...",
        "I'm looking for Amélia... do you know her?/I'm looking for Amélia... do you know her?/Listen to me young "
        "girl... you better leave this place right now. There is nothing that concerns you in here.../But I "
        "must.../There is NO Amélia in this place.... do you understand me? You better leave now.",
        "Why it's so dark in here?/Why it's so dark in here?/This village is desolate, left for its own fate... there "
        "is no business and electricity around here./ Nobody comes in and out... we are just old villagers, dealing "
        "with our own torments of the past./There is absolutely nothing in here for a girl like you.",
        "Who are you?/Who are you?/I'm father Antony from the local church. May I ask too, who are you? What a girl "
        "like you is doing in a place like this?/My name is Verônica, I'm looking for someone who is from here./I very "
        "doubt you will find anything in this village...",
        "0/"};
    return interview(priest, "Hello...", "Yes?", menu);
}

Dialogue priestInPortuguese() {
    const Node menu = {
        priestControl,
        "Tchau.../Tchau.../Tenha cuidado, esse lugar é muito perigoso para forasteiros como você...",
        "Estou procurando a Amélia... você a conhece?/Estou procurando a Amélia... você a conhece?/Escute o que lhe "
        "digo, minha jovem... é melhor vc sair imediatamente desta vila. Não há nada aqui que lhe diga respeito.../MAs "
        "eu preciso.../Não tem nenhuma Amélia aqui... escutou? Agora é melhor você partir.",
        "Por que aqui é tão escuro?/Por que aqui é tão escuro?/Está vila é amaldiçoada, não há nada por aqui.../Somos "
        "apenas velhos cidadãos lidando com os tormentos de nosso passado./Não há nada por aqui que interesse uma "
        "garota da cidade como você.",
        "Quem é você?/Quem é você?/Sou o Padre Antony da igreja local. Posso saber o que uma garota como você está "
        "fazendo num lugar tão desolado como este?/Eu sou jornalista, meu nome é Verônica e estou procurando pela "
        "Amélia./Duvido muito que vocé encontrará alguma coisa por aqui...",
        "0/"};
    return interview(priest, "Bom Dia...", "Faz tempo que não escuro algo assim... o que deseja, minha jovem?", menu);
}

// Replaces the whole dialogue, tree included, so a Node pointer from currentNode must not be kept
// across a rebuild.
void store(const Dialogue& dialogue) {
    TalkDataBase::Talk_DataBase[dialogue.Dialog_Num] = dialogue;
}

}  // namespace

void TalkDataBase::onWake() {
    current = this;
}

void TalkDataBase::onStart() {
    language = StringDataBase::language();
    if (AutoLoad) Init_Talk_DataBase();
}

void TalkDataBase::Init_Talk_DataBase() {
    store(pingPong());
    store(branchingTest());
    store(greeting(2, "Olá cubinho amarelo!", "Olá Pessoa!", Narrator::Character));
    store(greeting(3, "Olá Ostrevan!", "Aarrghh...!", Narrator::Green));
    store(shopOwner());
    // Without a current component there is no language to go by, and only the five dialogues above
    // are stored. The two versions below share number 10, so storing one replaces the other.
    if (!current) return;
    if (current->language == Languages::English) store(priestInEnglish());
    if (current->language == Languages::Portugues) store(priestInPortuguese());
}

// A menu already on screen keeps its old labels until Talk_Control refreshes it.
void TalkDataBase::updateDB(int) {
    if (current) current->language = StringDataBase::language();
    Init_Talk_DataBase();
}

void TalkDataBase::describe(Type<TalkDataBase>& type) {
    using T = TalkDataBase;
    type.members<&T::current, &T::Talk_DataBase, &T::AutoLoad, &T::language, &T::Init_Talk_DataBase, &T::updateDB>();
}
