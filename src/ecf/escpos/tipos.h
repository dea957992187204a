// The settings and states of a receipt printer. Settings store the ordinals of the model and the code page.
#pragma once

#include "base/codigos.h"
#include "base/erro.h"

#include <QFlags>

#include <algorithm>

namespace velvora::escpos {

class EPosPrinterException : public Erro {
public:
    using Erro::Erro;
};

enum TVEVaPosPrinterModelo { ppTexto, ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscElgin, ppEscDiebold };
enum TVEVaPosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
enum TVEVaPosTipoAlinhamento { alEsquerda, alCentro, alDireita };

/// The names that the configuration window lists, in the order of the ordinals.
inline constexpr Codificado<TVEVaPosPrinterModelo> kNomesDosModelos[] = {
    {ppTexto, "ppTexto"},         {ppEscPosEpson, "ppEscPosEpson"}, {ppEscBematech, "ppEscBematech"},
    {ppEscDaruma, "ppEscDaruma"}, {ppEscElgin, "ppEscElgin"},       {ppEscDiebold, "ppEscDiebold"},
};
inline constexpr Codificado<TVEVaPosPaginaCodigo> kNomesDasPaginas[] = {
    {pcNone, "pcNone"}, {pc437, "pc437"},   {pc850, "pc850"},   {pc852, "pc852"},
    {pc860, "pc860"},   {pcUTF8, "pcUTF8"}, {pc1252, "pc1252"},
};

enum TVEVaPosTipoFonte {
    ftNormal = 0x01,
    ftCondensado = 0x02,
    ftExpandido = 0x04,
    ftNegrito = 0x08,
    ftSublinhado = 0x10,
    ftInvertido = 0x20,
    ftItalico = 0x40,
    ftFonteB = 0x80,
};
Q_DECLARE_FLAGS(TVEVaPosFonte, TVEVaPosTipoFonte)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVEVaPosFonte)

enum TVEVaPosTipoStatus {
    stErro = 0x01,
    stNaoSerial = 0x02,
    stPoucoPapel = 0x04,
    stSemPapel = 0x08,
    stGavetaAberta = 0x10,
    stImprimindo = 0x20,
    stOffLine = 0x40,
    stTampaAberta = 0x80,
};
Q_DECLARE_FLAGS(TVEVaPosPrinterStatus, TVEVaPosTipoStatus)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVEVaPosPrinterStatus)

/// A number that stays within its bounds whatever it is given.
template <int Minimo, int Maximo>
class Limitado {
public:
    constexpr Limitado(int valor) : valor_(std::clamp(valor, Minimo, Maximo)) {}
    constexpr operator int() const { return valor_; }

private:
    int valor_;
};

struct TVEVaConfigQRCode {
    Limitado<1, 2> Tipo = 2;
    Limitado<1, 16> LarguraModulo = 4;
    Limitado<0, 3> ErrorLevel = 0;
};

/// Selects and enlarges a logo stored in the printer.
struct TVEVaConfigLogo {
    bool IgnorarLogo = false;
    quint8 KeyCode1 = 32;
    quint8 KeyCode2 = 32;
    quint8 FatorX = 1;
    quint8 FatorY = 1;
};

struct TVEVaConfigGaveta {
    bool SinalInvertido = false;
    quint8 TempoON = 50;
    quint8 TempoOFF = 200;
};

} // namespace velvora::escpos
