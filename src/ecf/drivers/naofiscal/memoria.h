// What the fiscal printer emulated on a plain printer remembers, as one value, and its memory file. An operation
// changes a copy, saves the copy whole and only then adopts it, so a failed write leaves neither the file nor the
// driver changed. Positions count from 0 in the memory's tables.
#pragma once

#include "base/arredondamento.h"
#include "ecf/tipos.h"
#include "ecf/total_geral.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace velvora {
class Ini;
}

namespace velvora::ecf {

/// To the cent, a half to the even cent.
inline Currency Round2(Currency valor)
{
    return ArredondarMeioPar(valor, 2);
}

struct TVEVaECFNaoFiscalAliquota {
    double Aliquota = 0; ///< in percent; 0 for the three fixed ones
    bool ISS = false;
    Currency TotalDia;
    QString Descricao;
};

/// A payment form or a voucher type.
struct TVEVaECFNaoFiscalFormaPagamento {
    QString Descricao;
    Currency TotalDia;
    QString Indice; ///< "01" upwards
};
using TVEVaECFNaoFiscalComprovanteNaoFiscal = TVEVaECFNaoFiscalFormaPagamento;

struct TVEVaECFNaoFiscalItemCupom {
    QString Descricao;
    double ValorUnit = 0;
    double Qtd = 0; ///< 0 once cancelled
    int PosAliq = 0;
    QString Codigo;
    Currency BaseICMS; ///< the net amount, as counted in its rate's day total
    Currency Desconto; ///< negative for a discount, positive for a surcharge
};

struct TVEVaECFNaoFiscalPagamentoCupom {
    Currency ValorPago; ///< negative for the change
    int PosFPG = 0;
};

struct TVEVaECFNaoFiscalCNFCupom {
    Currency Valor;
    int PosCNF = 0;
};

/// The printer's command strings, each one as bytes.
struct ComandosDaImpressora {
    QByteArray Gaveta, CorteCompleto, CorteParcial; ///< empty until read from the file
    QByteArray Zera = "\x1B@";
    QByteArray Condensado = "\x0F";
    QByteArray ExpandidoUmaLinha = "\x0E";
    QByteArray FimExpandido = "\x14";
};

struct MemoriaNaoFiscal {
    TVEVaECFEstado Estado = estNaoInicializada;
    QString NumECF, NumSerie;
    QString IE = "012.345.678.90";
    QString CNPJ = "01.234.567/0001-22";
    QString PAF = "VEVa";
    QString IM = "1234-0";
    int CRO = 1;
    int NumCupom = 0, NumGNF = 0, NumGRG = 0, NumCDC = 0, NumCER = 0, NumCCF = 0;
    TotalGeral GrandeTotal; ///< never reset
    Currency VendaBruta;
    QDateTime Dia; ///< when the fiscal day began; after a restart, at 00:00 of its date
    bool Verao = false;
    int ReducoesZ = 0, LeiturasX = 0, COOInicial = 0, COOFinal = 0;
    Currency SubTotal, TotalPago;
    int CuponsCancelados = 0;
    Currency CuponsCanceladosTotal;
    QString Operador;

    QStringList Cabecalho = {"Nome da Empresa", "Nome da Rua , 1234  -  Bairro", "Cidade  -  UF  -  99999-999",
                             "CNPJ: 01.234.567/0001-22    IE: 012.345.678.90"};
    QStringList CabecalhoItem = {"ITEM   CODIGO             DESCRICAO",
                                 ".             QTDxUNITARIO   Aliq    VALOR (R$)", QString(48, '-')};
    QByteArray MascaraItem = "III CCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD QQQQQQQQ UUxVVVVVVVVV AAAAAAA "
                             "TTTTTTTTTTT";
    int Colunas = 48;
    ComandosDaImpressora Comandos;

    std::vector<TVEVaECFNaoFiscalAliquota> Aliquotas; ///< "FF", "NN" and "II" first
    std::vector<TVEVaECFNaoFiscalFormaPagamento> FormasPagamento;
    std::vector<TVEVaECFNaoFiscalComprovanteNaoFiscal> ComprovantesNaoFiscais;
    /// The open document, or the last one closed, until the next one opens.
    std::vector<TVEVaECFNaoFiscalItemCupom> Itens;
    std::vector<TVEVaECFNaoFiscalPagamentoCupom> Pagamentos;
    std::vector<TVEVaECFNaoFiscalCNFCupom> CNFs;

    /// The fixed rates and "DINHEIRO" of a new printer.
    void IniciarTabelas();
    /// Position of the form or voucher type whose code is exactly `codigo`, or -1.
    int PosFormaPagamento(const QString& codigo) const;
    int PosComprovanteNaoFiscal(const QString& codigo) const;
};

/// The whole memory into the file's sections. The cliché, the column header and the printer's settings are written
/// only into a new file, so that what is edited there by hand survives.
void GravarMemoria(Ini& ini, const MemoriaNaoFiscal& memoria, bool arquivoNovo);
/// A missing key keeps the value of `atual`. The drawer and cut commands are read only while they are empty, and the
/// printer number only while it is.
MemoriaNaoFiscal LerMemoria(const Ini& ini, MemoriaNaoFiscal atual);

} // namespace velvora::ecf
