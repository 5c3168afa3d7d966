/*
 * Holds the texts that stand under a code and copies them into the two maps that getString
 * searches. One row carries both languages, so the maps share their codes except where a row has
 * no Portuguese.
 */
#include "shell/language/string_data_base.h"

namespace {

// The texts are plain pointers to literals, which lets the table be constexpr; the maps make
// strings of them.
struct Entry {
    int code;
    Bilingual texts;
};

// Codes need not run on: 17 to 49 are free, and asking for 17 logs a message and gives an empty
// text. Code 0 is reached just by the int form of getString, since the text form takes 0 as no
// code. Spaces at the ends count: 113 ends in one and 114 begins with the percent sign, which
// leaves room for a number between them.
constexpr Entry entries[] = {
    {0, {"", ""}},
    {1, {"English", "Portugues"}},
    {2, {"Testing English", "Testando Portugues"}},
    {3, {"It's too far...", "Não alcanço..."}},
    {4, {"I should get closer...", "Preciso chegar mais perto..."}},
    {5, {"Nothing...", "Nada..."}},
    {6, {"Doesn't work...", "Não funciona..."}},
    {7, {"Better not...", "Melhor não..."}},
    {8, {"Nothing Happens...", "Não aconteceu nada..."}},
    {9, {"Do it for what?!", "Fazer isso para quê?!"}},
    {10, {"Use ", "Usar "}},
    {11, {" with ", " com "}},
    {12, {"Game Saved", "Jogo Salvo"}},
    {13, {"Game Loaded", "Jogo Carregado"}},
    {14, {"SAVE\nGAME", "SALVAR\nJOGO"}},
    {15, {"LOAD\nGAME", "CARREGAR\nJOGO"}},
    {16, {" - EMPTY - ", "- LIVRE -"}},
    {50, {"Out of Ammo!", "Acabou a Munição!"}},
    {51, {"Reloading...", "Recarregando..."}},
    {52, {"Selected: Single Shot", "Selecionado: Semi-Automático"}},
    {53, {"Selected: Burst Mode", "Selecionado: Modo Rajada"}},
    {54, {"Selected: Full Auto", "Selecionado: Modo Automático"}},
    {100,
     {"What are you doing on Firing Range?! Get out of there now, you gonna get Shot!",
      "O que você está fazendo na Zona de Tiro?! Volte imediatamente antes que seja alvejado!"}},
    {101, {"I don't have any weapon...", "Não tenho nenhuma arma..."}},
    {102, {"Go to Outdoor Shooting Range", "Ir para Stand de Tiro Outdoor"}},
    {103, {"Go to Indoor Shooting Range", "Ir para Stand de Tiro Indoor"}},
    {104, {"Bullet Holes Cleared", "Marcas dos Alvos Removidas"}},
    {105,
     {"What do you wish to shoot today? Pistols-SMGs on Indoor or Rifles on Outdoor?",
      "O que gostaria de atirar hoje? Pistolas e Submetralhadoras Indoor ou Fuzis em Outdoor?"}},
    {106, {"Choose a Course or Shoot in SandBox mode", "Escolha um Curso de Tiro ou jogue em modo Livre (SandBox)"}},
    {107, {"Grab a Weapon before you Start the Drill!", "Escolha uma Arma antes de iniciar o Exercício!"}},
    {110, {"I have no lamp to fill...", "Não tenho nenhuma lamparina para encher..."}},
    {111, {"The lamp is full again.", "A lamparina está cheia de novo."}},
    {112, {"I need kerosene for the lamp...", "Preciso de querosene para a lamparina..."}},
    {113, {"The lamp still has ", "A lamparina ainda tem "}},
    {114, {"% of its kerosene.", "% do querosene."}},
    {666, {" - 666 English - "}},
};

}  // namespace

void StringDataBase::createDataBase() {
    // Assignment replaces what is there, so a second run changes nothing, and of two rows with the
    // same code the later would win.
    for (const auto& [code, texts] : entries) {
        English[code] = texts.english;
        // Row 666 has no Portuguese and stays out of that map, so getString(666) falls back to the
        // English.
        if (texts.portuguese) Portugues[code] = texts.portuguese;
    }
}
