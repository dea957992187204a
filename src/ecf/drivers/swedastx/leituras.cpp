// The information command's registers, kept until the printer is next asked to do something, and what is read from
// them: counters, identity, dates, totals, the state and the last Z.
#include "ecf/drivers/swedastx/swedastx.h"

#include "base/erro.h"
#include "base/numeros.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using enum Formato;
using Z = TVEVaECFDadosRZ;

// Positions count from 1, as in Resposta::Trecho, and the text is trimmed unless the entry names
// another format.
constexpr Onde Em(const char* registro, int posicao, int tamanho, Formato formato = Aparado)
{
    return {registro, 0, formato, 2, posicao, tamanho};
}

// The fields of A4 lie end to end: the CRO takes 1 to 4, the CRZ 5 to 8, the GNF 9 to 14, so a
// changed length shifts those after it. One cached answer serves all eleven counters. NumSerieMFD,
// NumReducoesZRestantes and NumCOOInicial have no entry, since LerDado works them out itself.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCRO, Em("A4", 1, 4)},         {Dado::NumCRZ, Em("A4", 5, 4)},
    {Dado::NumGNF, Em("A4", 9, 6)},         {Dado::NumGRG, Em("A4", 15, 6)},
    {Dado::NumCCF, Em("A4", 21, 6)},        {Dado::NumCFD, Em("A4", 27, 6)},
    {Dado::NumCupom, Em("A4", 33, 6)},      {Dado::NumCDC, Em("A4", 39, 4)},
    {Dado::NumNCN, Em("A4", 43, 4)},        {Dado::NumGNFC, Em("A4", 47, 4)},
    {Dado::NumCFC, Em("A4", 51, 4)},        {Dado::NumLoja, Em("H2", 1, 5)},
    {Dado::NumECF, Em("H2", 6, 4)},         {Dado::SubModeloECF, Em("I1", 22, 21)},
    {Dado::NumSerie, Em("I1", 51, 22)},     {Dado::NumVersao, Em("I1", 73, 9)},
    {Dado::CNPJ, Em("G64", 3, 21, Texto)},  {Dado::IE, Em("G64", 21, 21, Texto)},
    {Dado::IM, Em("G64", 42, 21, Texto)},   {Dado::UsuarioAtual, Em("I32", 1, 2, Texto)},
    {Dado::Cliche, Em("H4", 1, -1, Texto)}, {Dado::PAF, Em("N2", 1, -1, Texto)},
};

// C1, D1 and E1 share one layout of thirteen characters per amount: surcharges from 1, discounts
// from 14, cancellations from 27.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, Em("A1", 33, 14, Valor)},
    {Totalizador::Subtotal, Em("L1", 26, 13, Valor)},
    {Totalizador::TotalPago, Em("L1", 52, 13, Valor)},
    {Totalizador::TotalTroco, Em("B1", 1, 14, Valor)},
    {Totalizador::TotalAcrescimos, Em("D1", 1, 13, Valor)},
    {Totalizador::TotalDescontos, Em("D1", 14, 13, Valor)},
    {Totalizador::TotalCancelamentos, Em("D1", 27, 13, Valor)},
    {Totalizador::TotalAcrescimosISSQN, Em("E1", 1, 13, Valor)},
    {Totalizador::TotalDescontosISSQN, Em("E1", 14, 13, Valor)},
    {Totalizador::TotalCancelamentosISSQN, Em("E1", 27, 13, Valor)},
    {Totalizador::TotalAcrescimosOPNF, Em("C1", 1, 13, Valor)},
    {Totalizador::TotalDescontosOPNF, Em("C1", 14, 13, Valor)},
    {Totalizador::TotalCancelamentosOPNF, Em("C1", 27, 13, Valor)},
};

/// The text of the reading of the last Z, from the data of the reply to this command.
constexpr const char* ultimaReducao = "65|9999";

// Each entry names the same command, by which CamposDaConsulta knows to give the text of the Z and
// not a register. The dates are read apart, in CompletarUltimaReducaoZ: the CRZ ends at 171 and
// the emission date starts at 172.
constexpr CampoDaZ reducaoZ[] = {
    {&Z::NumeroDeSerie, Em(ultimaReducao, 51, 22, Texto)},
    {&Z::NumeroDoECF, Em(ultimaReducao, 73, 3, Texto)},
    {&Z::NumeroDeSerieMFD, Em(ultimaReducao, 76, 21, Texto)},
    {&Z::CRZ, Em(ultimaReducao, 168, 4, Inteiro)},
    {&Z::COO, Em(ultimaReducao, 193, 6, Inteiro)},
    {&Z::NumeroCOOInicial, Em(ultimaReducao, 210, 6, Texto)},
    {&Z::CRO, Em(ultimaReducao, 216, 4, Inteiro)},
    {&Z::VendaLiquida, Em(ultimaReducao, 272, 18, Valor)},
    {&Z::TotalOperacaoNaoFiscal, Em(ultimaReducao, 344, 18, Valor)},
};

/// The registers read trimmed, and those read cut at their ETX.
constexpr const char* aparados[] = {"A1", "A2", "B1", "C1", "D1", "E1", "I8", "J1", "L2"};
// A register in neither list, such as A4, H2 or I1, comes back from Registro byte for byte.
constexpr const char* cortados[] = {"B4", "B8", "D2", "D4", "E2", "E4", "F1", "F2", "G64", "H4", "I32", "N2"};

bool Entre(std::span<const char* const> nomes, const QString& registro)
{
    return std::ranges::any_of(nomes, [&](const char* nome) { return registro == QLatin1String(nome); });
}

/// Blanks and control characters off both ends.
QByteArray SemBrancos(const QByteArray& texto)
{
    qsizetype inicio = 0, fim = texto.size();
    // The cast to quint8 keeps accented Latin letters, which are negative in a signed char, from
    // passing for blanks. In a text of blanks only, inicio runs up to fim and the result is empty.
    while (inicio < fim && quint8(texto[inicio]) <= ' ')
        ++inicio;
    while (fim > inicio && quint8(texto[fim - 1]) <= ' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

/// In the text of the last Z, the eighteen characters after the key in five; nothing when the key is absent.
QByteArray ValorDaChave(const QByteArray& R, const QByteArray& chave)
{
    // Padding keeps short keys apart from longer ones: "F1" is sought with three blanks after it,
    // so "F10" does not match. The key of a rate, such as "T1800", already has five characters.
    const QByteArray procurada = chave.leftJustified(5);
    const qsizetype onde = R.indexOf(procurada);
    return onde < 0 ? QByteArray() : R.mid(onde + procurada.size(), 18).trimmed();
}

constexpr int reducoesDaMemoria = 3693;
/// In the reply to "65|0000", the data begin at its tenth byte, and the first COO of the day at its 217th character.
constexpr int posicaoDoCOOInicial = 217;

} // namespace

Descritores TVEVaECFSwedaSTX::Tabelas()
{
    return {dados, totais, reducaoZ};
}

// Asks for one register as "34|A4", or sends "34" alone when the name is empty. The answer is kept
// under the name as given, even the empty one left by a reply that fails the check below.
QByteArray TVEVaECFSwedaSTX::RetornaInfoECF(const QString& registrador)
{
    if (const auto guardado = cache_.find(registrador); guardado != cache_.end())
        return guardado->second;
    const QByteArray resposta =
        EnviaComando("34" + (registrador.isEmpty() ? QByteArray() : "|" + registrador.toLatin1()));
    QByteArray dados;
    // The reply must echo the command in its third and fourth bytes. Nine bytes stand before the
    // data and two, the ETX and the check byte, behind it, hence the 11: a reply of 40 bytes holds
    // 29 of data.
    if (resposta.mid(2, 2) == "34" && resposta.size() >= 11)
        dados = resposta.mid(9, resposta.size() - 11);
    GravaLog("   Registrador: " + registrador + " Retorno: ", dados);
    if (!registrador.contains("I8")) // the clock is always asked anew
        cache_[registrador] = dados;
    return dados;
}

QByteArray TVEVaECFSwedaSTX::Registro(const QString& registrador)
{
    const QByteArray dados = RetornaInfoECF(registrador);
    if (Entre(aparados, registrador))
        return SemBrancos(dados);
    return Entre(cortados, registrador) ? CortaNoETX(dados) : dados;
}

QByteArrayList TVEVaECFSwedaSTX::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta == ultimaReducao) {
        constexpr int inicioDoTexto = 8;
        // The cuts go in order: the nine bytes of the reply's head, the ETX with what follows it,
        // then the seven characters before the text, so that position 1 is the text's first.
        return {CortaNoETX(EnviaComando(consulta).mid(9)).mid(inicioDoTexto - 1)};
    }
    return {Registro(QString::fromLatin1(consulta))};
}

QString TVEVaECFSwedaSTX::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumSerieMFD:
        return MFD() ? Lembrado(dado, [this] { return Resposta(Registro("I32")).Trecho(3, 21).Texto().trimmed(); })
                     : QString();
    case Dado::NumReducoesZRestantes: {
        // An unreadable CRZ counts as 0. With a CRZ of 3600 the result is 93, returned as "0093".
        const qint64 restantes = reducoesDaMemoria - LerInteiro(LerDado(Dado::NumCRZ)).value_or(0);
        return QString::number(restantes).rightJustified(4, '0');
    }
    case Dado::NumCOOInicial:
        return Resposta(CortaNoETX(EnviaComando("65|0000").mid(9))).Trecho(posicaoDoCOOInicial, 6).Texto();
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFSwedaSTX::LerTotal(Totalizador totalizador)
{
    // The totals are read again before each sum, so that it does not rest on an earlier reading.
    const auto naoTributados = [this](const char* prefixo) {
        LerTotaisTotalizadoresNaoTributados();
        return SomaTotalizadorNaoTributadoIndice(prefixo);
    };
    switch (totalizador) {
    case Totalizador::TotalSubstituicaoTributaria: return naoTributados("F");
    case Totalizador::TotalIsencao: return naoTributados("I");
    case Totalizador::TotalNaoTributado: return naoTributados("N");
    case Totalizador::TotalSubstituicaoTributariaISSQN: return naoTributados("FS");
    case Totalizador::TotalIsencaoISSQN: return naoTributados("IS");
    case Totalizador::TotalNaoTributadoISSQN: return naoTributados("NS");
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

TotalGeral TVEVaECFSwedaSTX::GrandeTotal()
{
    return Resposta(Registro("A1")).Trecho(1, 18).GrandeTotal();
}

// Reads day, month, year, hour, minute and second at the given positions, in that order. With {1,
// 4, 7, 12, 15, 18} the day takes 1 and 2, the year 7 to 10 and the seconds 18 and 19.
QDateTime TVEVaECFSwedaSTX::Momento(const QString& registrador, std::initializer_list<int> posicoes)
{
    const Resposta texto = Registro(registrador);
    QList<int> numeros;
    for (int indice = 0; const int posicao : posicoes) {
        const Resposta campo = texto.Trecho(posicao, indice++ == 2 ? 4 : 2);
        bool numero = false;
        numeros << campo.Texto().toInt(&numero);
        // toInt gives 0 on failure, and a blank hour would pass for midnight, so the flag decides.
        if (!numero)
            throw ErroDeConversao("'" + campo.Texto() + "' não é uma data e hora válida");
    }
    // A caller that gives three positions, as DataMovimento does, gets zeros for the time, thus
    // midnight.
    numeros.resize(6);
    const QDateTime momento(QDate(numeros[2], numeros[1], numeros[0]), QTime(numeros[3], numeros[4], numeros[5]));
    // Fields that are all numbers can still name no real day, such as 31/02.
    if (!momento.isValid())
        throw ErroDeConversao("'" + texto.Texto() + "' não é uma data e hora válida");
    return momento;
}

QDateTime TVEVaECFSwedaSTX::DataHora()
{
    return Momento("I8", {1, 4, 7, 12, 15, 18});
}

QDateTime TVEVaECFSwedaSTX::DataHoraUltimaReducaoZ()
{
    return Momento("A2", {1, 4, 7, 12, 15, 18});
}

QDateTime TVEVaECFSwedaSTX::DataMovimento()
{
    return Momento("A2", {22, 25, 28});
}

QDateTime TVEVaECFSwedaSTX::DataHoraSB()
{
    return Momento("J1", {10, 13, 16, 21, 24, 27});
}

int TVEVaECFSwedaSTX::NumUltItem()
{
    return int(LerInteiro(QString::fromLatin1(Resposta(Registro("L2")).Trecho(1, 4).Bytes()).trimmed()).value_or(0));
}

// Sent without a register and past the cache, so every call sees the printer as it is now. An
// empty result means that the reply did not echo the command.
std::optional<Resposta> TVEVaECFSwedaSTX::Status()
{
    const Resposta resposta = EnviaComando("34");
    if (resposta.Trecho(3, 2).Bytes() != "34")
        return std::nullopt;
    return resposta;
}

TVEVaECFEstado TVEVaECFSwedaSTX::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // Set before the question, so that a missing or short reply leaves the state unknown and not
    // as it was.
    estado_ = estDesconhecido;
    const std::optional<Resposta> status = Status();
    constexpr int tamanhoDoStatus = 18;
    if (!status || status->Bytes().size() < tamanhoDoStatus)
        return estado_;
    const char impressora = char(status->Byte(10)), documento = char(status->Byte(11));
    // A blocked printer or a pending Z outweighs the document: byte 11 counts only when byte 10 is
    // 'A'.
    if (impressora == 'B')
        estado_ = estBloqueada;
    else if (impressora == 'C')
        estado_ = estRequerZ;
    else if (impressora == 'A') {
        switch (documento) {
        case 'A': estado_ = estLivre; break;
        // Bit 5 is tested first: when it and bit 4 are both set, the state is payment, not sale.
        case 'C': estado_ = status->Bit(13, 5) ? estPagamento : status->Bit(13, 4) ? estVenda : estDesconhecido; break;
        case 'D': estado_ = estNaoFiscal; break;
        case 'E':
        case 'G':
        case 'I': estado_ = estRelatorio; break;
        default: break;
        }
    }
    return estado_;
}

bool TVEVaECFSwedaSTX::GavetaAberta()
{
    const std::optional<Resposta> status = Status();
    // The drawer and paper flags share byte 12, so twelve bytes are enough here. Without a valid
    // status the answer is false.
    return status && status->Bytes().size() >= 12 && status->Bit(12, 2);
}

bool TVEVaECFSwedaSTX::PoucoPapel()
{
    const std::optional<Resposta> status = Status();
    return status && status->Bytes().size() >= 12 && status->Bit(12, 5);
}

bool TVEVaECFSwedaSTX::HorarioVerao()
{
    return Resposta(Registro("I8")).Trecho(20, 1).Bytes().toUpper() == "V";
}

bool TVEVaECFSwedaSTX::ParamDescontoISSQN()
{
    return Resposta(RetornaInfoECF("H2")).Trecho(13, 1).Bytes() == "S";
}

QString TVEVaECFSwedaSTX::DadosUltimaReducaoZ()
{
    // CompletarUltimaReducaoZ walks Aliquotas() to find the total of each rate, so the rates must
    // be loaded before the Z is put together.
    if (!aliquotas_)
        LerTotaisAliquota();
    return TVEVaECFClass::DadosUltimaReducaoZ();
}

Currency TVEVaECFSwedaSTX::BuscaValorRZ(const QByteArray& R, const QByteArray& chave) const
{
    return ArredondarMeioPar(Resposta(ValorDaChave(R, chave)).Valor());
}

void TVEVaECFSwedaSTX::CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos)
{
    const QByteArray R = campos(ultimaReducao).value(0);
    const Resposta texto(R);
    // Position 182, between date and time, is skipped. A text that does not fit gives an invalid
    // date, where Momento would raise.
    z.DataHoraEmissao = QDateTime::fromString(texto.Trecho(172, 10).Texto() + ' ' + texto.Trecho(183, 8).Texto(),
                                              "dd/MM/yyyy hh:mm:ss");
    z.DataDoMovimento = QDate::fromString(texto.Trecho(199, 10).Texto(), "dd/MM/yyyy");

    // Each rate is a copy, so the totals of the Z do not overwrite the driver's own list.
    for (TVEVaECFAliquota aliquota : Aliquotas()) {
        const char letra = aliquota.Tipo == Tributo::ISSQN ? 'S' : 'T';
        // The key is the rate in hundredths: 18% of ICMS gives "T1800" and 5% of ISSQN "S0500". It
        // is rounded because a product such as 1799.9999 would otherwise be cut to 1799.
        aliquota.Total =
            BuscaValorRZ(R, letra + QByteArray::number(qRound64(aliquota.Aliquota * 100)).rightJustified(4, '0'));
        z.AdicionaAliquota(aliquota);
    }
    z.ValorGrandeTotal = Resposta(ValorDaChave(R, "GT")).GrandeTotal();
    const auto valor = [&](const char* chave) { return BuscaValorRZ(R, chave); };
    // soma("F") adds the values under "F1", "F2" and "F3"; the ISSQN totals have their own prefix,
    // "FS".
    const auto soma = [&](const char* prefixo) {
        Currency total;
        for (const char* numero : {"1", "2", "3"})
            total += valor((QByteArray(prefixo) + numero).constData());
        return total;
    };
    z.ValorVendaBruta = valor("VB");
    z.DescontoICMS = valor("DT");
    z.DescontoISSQN = valor("DS");
    z.AcrescimoICMS = valor("AT");
    z.AcrescimoISSQN = valor("AS");
    z.CancelamentoICMS = valor("CT");
    z.CancelamentoISSQN = valor("CS");
    z.SubstituicaoTributariaICMS = soma("F");
    z.NaoTributadoICMS = soma("N");
    z.IsentoICMS = soma("I");
    z.SubstituicaoTributariaISSQN = soma("FS");
    z.NaoTributadoISSQN = soma("NS");
    z.IsentoISSQN = soma("IS");
}

} // namespace velvora::ecf
