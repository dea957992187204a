// The state from the reply to "28" and the status queries "56", the counters, identity and totals.
#include "ecf/drivers/quattro/quattro.h"

#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"

#include <array>

namespace velvora::ecf {
namespace {

using enum Formato;

// The last two numbers of a row are position and width: the three rows of "272" start at 19, 31
// and 43, each 12 bytes wide and touching the next. Totals that need arithmetic or a condition are
// worked out in LerTotal instead.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, {"271", 0, Valor, 2, 45, 12}},
    {Totalizador::TotalDescontos, {"271", 0, Valor, 2, 93, 12}},
    {Totalizador::TotalAcrescimos, {"279", 0, Valor, 2, 76, 12}},
    {Totalizador::TotalIsencao, {"272", 0, Valor, 2, 19, 12}},
    {Totalizador::TotalNaoTributado, {"272", 0, Valor, 2, 31, 12}},
    {Totalizador::TotalSubstituicaoTributaria, {"272", 0, Valor, 2, 43, 12}},
};

// Asked in this order by LerDado for CNPJ and IE. The order matters, because a later filled group
// replaces what an earlier one gave.
constexpr char gruposDeUsuario[] = {'A', 'B', 'C', 'D', 'E'};

// Pads but does not cut: 12 in four digits gives "0012", while 12345 stays "12345".
QString Zeros(qint64 valor, int digitos)
{
    return QString::number(valor).rightJustified(digitos, '0');
}

/// The position of the first "!", from 1; 0 without one.
qsizetype Exclamacao(const QByteArray& resposta)
{
    // indexOf counts from 0 and gives -1 when nothing is found; adding 1 matches the positions
    // from 1 used by Trecho and Byte, and makes 0 mean absent.
    return resposta.indexOf('!') + 1;
}

} // namespace

Descritores TVEVaECFQuattro::Tabelas()
{
    return {{}, totais, {}};
}

QByteArrayList TVEVaECFQuattro::CamposDaConsulta(const QByteArray& consulta)
{
    return {Consulta(consulta, ".+C")};
}

// Tests run in order of precedence and the first match wins, so moving one changes the answer.
// Each result is also stored in estado_, which serves as the fallback when the printer's reply is
// unusable.
TVEVaECFEstado TVEVaECFQuattro::Estado()
{
    // Without an active link no command is sent.
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // A reply without "!" does not carry the status fields, so the last known state stands.
    const Resposta situacao(EnviaComando("28"));
    if (Exclamacao(situacao.Bytes()) == 0)
        return estado_;
    const char reducao = char(situacao.Byte(18)), leituraX = char(situacao.Byte(124));
    if (reducao == 'F')
        return estado_ = estRequerZ;
    // Placed between the two tests of reducao: a pending X reading is reported even when the other
    // byte says 'S'.
    if (leituraX == 'N')
        return estado_ = estRequerX;
    if (reducao == 'S')
        return estado_ = estBloqueada;
    // While fechando_ is set the query is skipped. Otherwise an 'S' in either of the two bytes at
    // 5 and 6 is enough.
    if (fechando_ || Resposta(EnviaComando("5608")).Trecho(5, 2).Bytes().contains('S'))
        return estado_ = estPagamento;
    // The prefix already covers the 'S' at position 5; bytes 6 and 7 then tell a sale from a
    // report. With neither set, control falls through to the "5605" query.
    if (const QByteArray cupom = EnviaComando("5606"); cupom.startsWith(".+06S")) {
        if (Resposta(cupom).Byte(6) == 'S')
            return estado_ = estVenda;
        if (Resposta(cupom).Byte(7) == 'S')
            return estado_ = estRelatorio;
    }
    if (EnviaComando("5605").startsWith(".+05S"))
        return estado_ = estRelatorio;
    return estado_ = estLivre;
}

// The fields are found relative to "!", not at fixed places: with it at position 20, the date is
// at 21 to 26, the hour at 27 and the minute at 29. Seconds are zero, and a reply without the mark
// gives an invalid QDateTime.
QDateTime TVEVaECFQuattro::DataHora()
{
    const Resposta situacao(EnviaComando("28"));
    const qsizetype p = Exclamacao(situacao.Bytes());
    if (p == 0)
        return {};
    const QDate dia = situacao.Trecho(p + 1, 6).Data(u"ddmmyy");
    return QDateTime(dia, QTime(int(situacao.Trecho(p + 7, 2).Inteiro()), int(situacao.Trecho(p + 9, 2).Inteiro())));
}

bool TVEVaECFQuattro::HorarioVerao()
{
    const Resposta situacao(EnviaComando("28"));
    // The mark only proves that this is a status reply; position 54 itself is fixed, unlike the
    // date in DataHora.
    return Exclamacao(situacao.Bytes()) > 0 && situacao.Byte(54) == 'S';
}

int TVEVaECFQuattro::NumUltItem()
{
    const QByteArray resposta = EnviaComando("28");
    // The field starts on the "0" that the prefix test matched, so ".+0012" gives 12. These are
    // the same four characters that EnviaComando_ECF keeps in oldSeq_.
    return resposta.startsWith(".+0") ? int(Resposta(resposta).Trecho(3, 4).Inteiro()) : 0;
}

bool TVEVaECFQuattro::GavetaAberta()
{
    // Open is whatever is not the ".+G000" answer, so a reply of another shape also counts as
    // open.
    return !EnviaComando("22").startsWith(".+G000");
}

bool TVEVaECFQuattro::PoucoPapel()
{
    return Resposta(EnviaComando("23")).Byte(6) == '5';
}

bool TVEVaECFQuattro::Arredonda()
{
    // A space means not read yet. A reply with another prefix leaves it so: this call answers
    // false and the next one asks again.
    if (arredonda_ == ' ') {
        const QByteArray resposta = EnviaComando("5610", 6);
        if (resposta.startsWith(".+10"))
            arredonda_ = char(Resposta(resposta).Byte(5));
    }
    return arredonda_ == 'S';
}

QDateTime TVEVaECFQuattro::DataMovimento()
{
    const QByteArray resposta = Consulta("271", ".+C");
    const QDate dia = Resposta(resposta).Trecho(8, 6).Data(u"ddmmyy");
    // An invalid date in the reply falls back to today by relogio_. The empty time becomes
    // midnight, as QDateTime does when only the date is valid.
    return QDateTime(dia.isValid() ? dia : relogio_.Agora().date(), {});
}

TotalGeral TVEVaECFQuattro::GrandeTotal()
{
    return Resposta(Consulta("271", ".+C")).Trecho(20, 17).GrandeTotal();
}

QString TVEVaECFQuattro::LerDado(Dado dado)
{
    // An empty optional means that the reply lacked the expected prefix, which keeps it apart from
    // a field that holds zero. Each case below picks its own fallback, such as six spaces for
    // NumCupom.
    const auto campo = [this](const char* comando, const char* inicio, int posicao, int tamanho) {
        const QByteArray resposta = Consulta(comando, inicio);
        return resposta.isEmpty() ? std::optional<Resposta>() : Resposta(resposta).Trecho(posicao, tamanho);
    };
    switch (dado) {
    case Dado::NumVersao: return NumVersao();
    case Dado::NumCupom: {
        const auto coo = campo("5609", ".+09", 5, 4);
        return coo ? Zeros(coo->Inteiro(), 6) : QString(6, ' ');
    }
    case Dado::NumCCF: {
        const auto ccf = campo("271", ".+C", 121, 4);
        return ccf ? Zeros(ccf->Inteiro(), 6) : QString();
    }
    case Dado::NumCRO:
        // Kept after the first good reading and cleared by Ativar. A failed query leaves it blank,
        // so the next call tries again; NumECF follows the same pattern.
        if (numCRO_.trimmed().isEmpty())
            if (const auto cro = campo("5602", ".+02", 5, 4))
                numCRO_ = Zeros(cro->Inteiro(), 4);
        return numCRO_;
    case Dado::NumECF:
        if (numECF_.trimmed().isEmpty())
            if (const auto ecf = campo("27", ".+C", 4, 3))
                numECF_ = Zeros(ecf->Inteiro(), 4);
        return numECF_;
    case Dado::NumSerie: {
        const auto serie = campo("5603", ".+03", 5, 6);
        return serie ? serie->Texto().trimmed() : QString();
    }
    case Dado::NumCRZ: {
        const auto crz = campo("5601", ".+01", 5, 4);
        return crz ? Zeros(crz->Inteiro(), 4) : QString();
    }
    case Dado::NumCOOInicial: {
        const auto coo = campo("271", ".+C", 14, 4);
        return coo ? coo->Texto() : QString();
    }
    // Each group holds two pairs of fields, side by side: CNPJ at 8 with 22 bytes ends where IE
    // starts at 30, and 61 plus 22 gives 83. The last filled field is the one returned.
    case Dado::CNPJ:
    case Dado::IE: {
        const bool cnpj = dado == Dado::CNPJ;
        QString ultimo;
        for (const char grupo : gruposDeUsuario) {
            const QByteArray resposta = EnviaComando("29" + QByteArray(1, grupo));
            if (!resposta.startsWith(".+T"))
                continue;
            // Arrays, not initializer lists: a list copied out of the conditional would outlive the numbers it points
            // at.
            for (const int posicao : cnpj ? std::array{8, 61} : std::array{30, 83}) {
                const QByteArray valor = Resposta(resposta).Trecho(posicao, cnpj ? 22 : 21).Bytes();
                // A field of dashes is an unused slot and ends the search across all groups,
                // whereas a reply without ".+T" skips just its own group.
                if (valor == QByteArray(cnpj ? 22 : 21, '-'))
                    return ultimo.trimmed();
                ultimo = DecodificarPaginaDeCodigoECF(valor);
            }
        }
        return ultimo.trimmed();
    }
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFQuattro::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::Subtotal: {
        const Resposta situacao(EnviaComando("28"));
        return Exclamacao(situacao.Bytes()) == 0 ? Currency() : situacao.Trecho(19, 12).Valor();
    }
    case Totalizador::TotalPago: {
        if (!Resposta(EnviaComando("5608")).Trecho(5, 2).Bytes().contains('S'))
            return {};
        const Resposta situacao(EnviaComando("28"));
        if (Exclamacao(situacao.Bytes()) == 0)
            return {};
        // The amount at 100 is taken from the one at 19: 50.00 and 20.00 give 30.00. A negative
        // difference is raised to zero.
        return std::max(situacao.Trecho(19, 12).Valor() - situacao.Trecho(100, 12).Valor(), Currency());
    }
    case Totalizador::TotalCancelamentos: {
        const Resposta resposta(Consulta("271", ".+C"));
        // Two separate 12-byte fields of one reply make up this total, which is why a single row
        // in the table above cannot describe it.
        return resposta.Trecho(61, 12).Valor() + resposta.Trecho(77, 12).Valor();
    }
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

} // namespace velvora::ecf
