// The state, the registers of counters, totals and identity, and the tables read slot by slot.
#include "ecf/drivers/urano/urano.h"

#include "base/numeros.h"
#include "ecf/drivers/urano/protocolo.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

// The register numbers are text because RetornaInfoECF appends them to "24" as they are: "17" is
// sent as "2417XXXXX". NumCRO is not in this table; LerDado reads it by itself.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCOOInicial, {"17"}}, {Dado::NumCupom, {"18"}}, {Dado::NumGNF, {"20"}},
    {Dado::NumCRZ, {"24"}},        {Dado::NumSerie, {"25"}}, {Dado::NumECF, {"26"}},
    {Dado::CNPJ, {"30"}},          {Dado::IE, {"31"}},       {Dado::NumVersao, {"97"}},
};

constexpr Registrador<Totalizador, int> totais[] = {
    {Totalizador::Subtotal, 0},
    {Totalizador::TotalCancelamentos, 2},
    {Totalizador::TotalDescontos, 4},
    {Totalizador::TotalAcrescimos, 5},
    {Totalizador::TotalIsencao, 13},
    {Totalizador::TotalNaoTributado, 14},
    {Totalizador::TotalSubstituicaoTributaria, 15},
};

constexpr int registroDoGrandeTotal = 1, registroDoInicioDoDia = 32, registroDaData = 27, registroDaHora = 28;
constexpr int registroDoCRO = 23;
// Slots count from 0, so the rates take registers 34 to 40 and their totals 6 to 12, in the same
// order.
constexpr int primeiroTotalDeAliquota = 6, primeiraAliquota = 34, aliquotas = 7;
// Descriptions take registers 42 to 51 and their totals 52 to 61, with no gap: a larger count
// would read totals as descriptions.
constexpr int primeiraForma = 42, primeiroTotalDeForma = 52, formas = 10;
constexpr int primeiroComprovante = 62, comprovantes = 15;
constexpr qsizetype bytesDaDescricao = 22;

QString Z2(int numero)
{
    return QString::number(numero).rightJustified(2, '0');
}

} // namespace

Descritores TVEVaECFUrano::Tabelas()
{
    return {dados, {}, {}};
}

// Text that LerCurrency cannot read counts as zero without an error, so callers cannot tell it
// from a register that holds 0.00.
Currency TVEVaECFUrano::ValorDoRegistro(int registrador)
{
    // A point separates the decimals, whatever the computer's own habit.
    return ArredondarMeioPar(LerCurrency(QString::fromLatin1(Registro(registrador).trimmed())).value_or(Currency()), 2);
}

QString TVEVaECFUrano::LerDado(Dado dado)
{
    if (dado == Dado::NumCRO)
        return Lembrado(dado, [this] { return QString::fromLatin1(Registro(registroDoCRO).trimmed()); });
    return TVEVaECFClass::LerDado(dado);
}

// The register table is tried first, then the totals that need their own answer, and the rest goes
// to the base class. TotalPago is given as zero without asking the printer.
Currency TVEVaECFUrano::LerTotal(Totalizador totalizador)
{
    if (const int* registrador = OrigemDe(totais, totalizador))
        return ValorDoRegistro(*registrador);
    switch (totalizador) {
    case Totalizador::TotalPago: return {};
    case Totalizador::VendaBruta:
        // The day's gross sales are what the grand total has grown since the day began: 1500.00
        // now and 1200.00 at the start give 300.00.
        return ValorDoRegistro(registroDoGrandeTotal) - ValorDoRegistro(registroDoInicioDoDia);
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

TotalGeral TVEVaECFUrano::GrandeTotal()
{
    // DeTexto is given a decimal comma, so "1234.56" goes in as "1234,56"; ValorDoRegistro reads
    // the same register with its point.
    const QString texto = QString::fromLatin1(Registro(registroDoGrandeTotal).trimmed()).replace('.', ',');
    return TotalGeral::DeTexto(texto).value_or(TotalGeral());
}

QDateTime TVEVaECFUrano::DataHora()
{
    const QDate dia = Resposta(Registro(registroDaData)).Trecho(1, 8).ExigirDataHora(u"dd/mm/yy").date();
    const Resposta hora = Registro(registroDaHora);
    // The pieces start at 1, 4 and 7, which steps over one separator each time, as in "14:35:09".
    // The separators themselves are not checked.
    return QDateTime(dia,
                     QTime(int(ParaInteiro(hora.Trecho(1, 2).Texto())), int(ParaInteiro(hora.Trecho(4, 2).Texto())),
                           int(ParaInteiro(hora.Trecho(7, 2).Texto()))));
}

// Each call on an active driver asks the printer again and stores the result in estado_. While
// inactive, nothing is sent.
TVEVaECFEstado TVEVaECFUrano::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // With its closing mark this is "23XXXXX", which ComandoBrutoUrano recognises, so the first
    // byte arrives here instead of being taken off as a status.
    const QByteArray resposta = EnviaComando(Comando("23"));
    // An empty answer becomes '\0', which matches no case and ends as estDesconhecido.
    switch (resposta.isEmpty() ? '\0' : resposta[0]) {
    case '2': return estado_ = estRequerZ;
    case 'v': return estado_ = estLivre;
    case 'w': return estado_ = estVenda;
    case 'x':
    case 'y': return estado_ = estPagamento;
    case '|': return estado_ = estBloqueada;
    case '}':
    case '~':
    case '\x7F': return estado_ = estRelatorio;
    default: return estado_ = estDesconhecido;
    }
}

bool TVEVaECFUrano::PoucoPapel()
{
    // Also a command without a status byte. The answer must be exactly "1"; an empty or longer one
    // means false.
    return EnviaComando(Comando("271")) == "1";
}

TVEVaECFAliquota* TVEVaECFUrano::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QChar letra = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front().toUpper();
    if (letra == 'F' || letra == 'I' || letra == 'N') {
        aliquotaICMS = letra == 'F' ? "16" : letra == 'I' ? "17" : "18";
        return nullptr;
    }
    // At most two characters after the T are kept, padded with zeros: "t3" becomes "T03" and
    // "T123" becomes "T12".
    if (letra == 'T')
        aliquotaICMS = 'T' + aliquotaICMS.mid(1, 2).rightJustified(2, '0', true);
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFUrano::CarregaAliquotas()
{
    // The old list is dropped before the first reading and the new one stored after the last, so
    // an exception midway leaves no partial list.
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    for (int slot = 0; slot < aliquotas; ++slot) {
        const QByteArray dados = Registro(primeiraAliquota + slot);
        const double aliquota = LerDouble(QString::fromLatin1(dados.trimmed())).value_or(0);
        if (aliquota > 0)
            lista.Add({.Indice = Z2(slot),
                       .Aliquota = aliquota,
                       .Tipo = Resposta(dados).Byte(4) == 'S' ? Tributo::ISSQN : Tributo::ICMS});
    }
    aliquotas_ = lista;
}

// Indice holds the printer's slot, not the position in the list: "03" reads register 6 + 3 = 9.
void TVEVaECFUrano::LerTotaisAliquota()
{
    // The totals are kept by slot, and empty slots are not in the list.
    for (TVEVaECFAliquota& aliquota : Aliquotas())
        aliquota.Total = ValorDoRegistro(primeiroTotalDeAliquota + int(ParaInteiro(aliquota.Indice)));
}

void TVEVaECFUrano::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    TVEVaECFFormasPagamento lista;
    for (int slot = 0; slot < formas; ++slot) {
        const QByteArray dados = Registro(primeiraForma + slot);
        // A blank description marks an unused slot. It is skipped, but later entries keep their
        // own slot number as Indice.
        const QString descricao = DecodificarPaginaDeCodigoECF(dados.left(bytesDaDescricao)).trimmed();
        if (!descricao.isEmpty())
            lista.push_back({.Indice = Z2(slot), .Descricao = descricao});
    }
    formasPagamento_ = lista;
}

void TVEVaECFUrano::LerTotaisFormaPagamento()
{
    // The slot in Indice leads to the total: "04" reads register 52 + 4 = 56.
    for (TVEVaECFFormaPagamento& forma : FormasPagamento())
        forma.Total = ValorDoRegistro(primeiroTotalDeForma + int(ParaInteiro(forma.Indice)));
}

// Works like CarregaFormasPagamento over registers 62 to 76, one command for each slot, empty or
// not.
void TVEVaECFUrano::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    TVEVaECFComprovantesNaoFiscais lista;
    for (int slot = 0; slot < comprovantes; ++slot) {
        const QByteArray dados = Registro(primeiroComprovante + slot);
        const QString descricao = DecodificarPaginaDeCodigoECF(dados.left(bytesDaDescricao)).trimmed();
        if (!descricao.isEmpty())
            lista.push_back({.Indice = Z2(slot), .Descricao = descricao});
    }
    comprovantesNaoFiscais_ = lista;
}

} // namespace velvora::ecf
