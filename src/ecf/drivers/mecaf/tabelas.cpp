// The rates, the payment forms and the non-fiscal voucher types, from the printer's registers.
#include "ecf/drivers/mecaf/mecaf.h"

#include "base/numeros.h"

namespace velvora::ecf {
namespace {

constexpr int aliquotas = 16;
constexpr int primeiraForma = 0, primeiroComprovante = 16, ultimoComprovante = 31;
/// Each entry's register is this plus its index.
constexpr int registroDasEntradas = 50;

QString Indice(int indice)
{
    return QString::number(indice).rightJustified(2, '0');
}

QByteArray Consulta(int registro)
{
    return "34M" + Indice(registro).toLatin1();
}

/// An unreadable status byte counts as 0 here.
int HexadecimalOuZero(const Resposta& campo)
{
    return campo.Bytes().toInt(nullptr, 16);
}

} // namespace

void TVEVaECFMecaf::CarregaAliquotas()
{
    const Resposta iss = Registro("34M86");
    const int servicos = HexadecimalOuZero(iss.Trecho(8, 2)) << 8 | HexadecimalOuZero(iss.Trecho(10, 2));
    const Resposta programadas = EnviaComando("30");
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    for (int i = 0; i < aliquotas; ++i) {
        const double aliquota = double(programadas.Trecho(6 + 4 * i, 4).Inteiro()) / 100;
        if (aliquota > 0)
            lista.Add({.Indice = 'T' + Indice(i),
                       .Aliquota = aliquota,
                       .Tipo = (servicos >> i) & 1 ? Tributo::ISSQN : Tributo::ICMS});
    }
    aliquotas_ = lista;
}

void TVEVaECFMecaf::LerTotaisAliquota()
{
    for (TVEVaECFAliquota& aliquota : Aliquotas())
        if (const std::optional<qint64> registro = LerInteiro(aliquota.Indice.mid(1, 2)))
            aliquota.Total = Registro(Consulta(int(*registro))).Trecho(6, 15).Valor();
}

TVEVaECFAliquota* TVEVaECFMecaf::AchaICMSAliquota(QString& aliquotaICMS)
{
    if (aliquotaICMS.startsWith("TT"))
        aliquotaICMS = aliquotaICMS.mid(1, 5);
    const QChar tipo = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    if (tipo == 'F' || tipo == 'I' || tipo == 'N') {
        aliquotaICMS = tipo + QString("00");
        return nullptr;
    }
    if (tipo == 'T')
        aliquotaICMS = "TT" + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFMecaf::CarregarEntradas(auto& lista, int primeira, int ultima)
{
    lista.reset();
    typename std::remove_reference_t<decltype(lista)>::value_type entradas;
    for (int i = primeira; i <= ultima; ++i) {
        const Resposta entrada = Registro(Consulta(registroDasEntradas + i));
        const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(6, 16).Bytes()).trimmed();
        if (!descricao.isEmpty())
            entradas.push_back({.Indice = Indice(i), .Descricao = descricao, .Total = entrada.Trecho(22, 15).Valor()});
    }
    lista = entradas;
}

void TVEVaECFMecaf::CarregaFormasPagamento()
{
    CarregarEntradas(formasPagamento_, primeiraForma, primeiroComprovante - 1);
}

void TVEVaECFMecaf::CarregaComprovantesNaoFiscais()
{
    CarregarEntradas(comprovantesNaoFiscais_, primeiroComprovante, ultimoComprovante);
}

bool TVEVaECFMecaf::Arredonda()
{
    if (arredonda_ == ' ')
        arredonda_ = (HexadecimalOuZero(Registro("34M84").Trecho(6, 2)) >> 6) & 1 ? 'S' : 'N';
    return arredonda_ == 'S';
}

} // namespace velvora::ecf
