// What a make of receipt printer must tell: a table of fixed commands and a few that take arguments. The base
// itself is the plain-text model, which has no commands at all.
#pragma once

#include "ecf/escpos/tipos.h"

#include <QStringList>

#include <memory>

namespace velvora::escpos {

class TVEVaPosPrinter;

struct TVEVaPosComandos {
    QByteArray Zera, EspacoEntreLinhas, EspacoEntreLinhasPadrao;
    QByteArray LigaNegrito, DesligaNegrito;
    QByteArray LigaExpandido, DesligaExpandido;
    QByteArray LigaSublinhado, DesligaSublinhado;
    QByteArray LigaItalico, DesligaItalico;
    QByteArray LigaCondensado, DesligaCondensado;
    QByteArray LigaInvertido, DesligaInvertido;
    QByteArray FonteNormal, FonteA, FonteB;
    QByteArray AlinhadoEsquerda, AlinhadoDireita, AlinhadoCentro;
    QByteArray Beep, CorteTotal, CorteParcial;
};

/// How many characters of the normal font one of these is worth.
struct TVEVaPosRazaoColunaFonte {
    double Condensada = 0.75;
    double Expandida = 2;
};

class TVEVaPosPrinterClass {
public:
    explicit TVEVaPosPrinterClass(TVEVaPosPrinter& impressora) : impressora_(impressora) {}
    virtual ~TVEVaPosPrinterClass() = default;

    QString ModeloStr = "Texto";
    TVEVaPosComandos Cmd;
    TVEVaPosRazaoColunaFonte RazaoColunaFonte;
    QStringList TagsNaoSuportadas;

    /// A symbology that the model lacks comes back as it is, to be printed as text.
    virtual QByteArray ComandoCodBarras(const QByteArray& /*tag*/, const QByteArray& codigo) const { return codigo; }
    virtual QByteArray ComandoQrCode(const QByteArray& /*codigo*/) const { return {}; }
    virtual QByteArray ComandoPaginaCodigo(TVEVaPosPaginaCodigo) const { return {}; }
    virtual QByteArray ComandoLogo() const { return {}; }
    virtual QByteArray ComandoGaveta(int /*gaveta*/) const { return {}; }
    virtual QByteArray ComandoInicializa() const;
    virtual QByteArray ComandoFonte(TVEVaPosTipoFonte fonte, bool ligar) const;
    QByteArray ComandoEspacoEntreLinhas(quint8 espacos) const;
    static QByteArray ComandoPuloLinhas(int linhas);

    /// A printer that does not answer gives stErro.
    virtual TVEVaPosPrinterStatus LerStatus() { return {}; }
    /// Lines of "name=value".
    virtual QString LerInfo() { return {}; }

protected:
    /// `status` holds when the bits of `mascara` in byte `byte` of the answer are all set, or else all clear.
    struct BitDeStatus {
        enum Quando { Ligado, Desligado };

        int byte;
        quint8 mascara;
        TVEVaPosTipoStatus status;
        Quando quando = Ligado;
    };
    struct ConsultaDeStatus {
        QByteArray comando;
        quint8 bytesDaResposta;
        std::vector<BitDeStatus> bits;
    };

    TVEVaPosPrinterStatus Consultar(const std::vector<ConsultaDeStatus>& consultas, int tentativas = 1);
    static QString LinhaDeInfo(const QString& nome, const QByteArray& valor);

    TVEVaPosPrinter& impressora_;
};

std::unique_ptr<TVEVaPosPrinterClass> CriarModelo(TVEVaPosPrinterModelo modelo, TVEVaPosPrinter& impressora);

} // namespace velvora::escpos
