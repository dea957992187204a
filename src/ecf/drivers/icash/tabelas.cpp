// Rates, payment forms and non-fiscal voucher types, one register each; and the tax field of an item.
#include "ecf/drivers/icash/icash.h"

#include "base/numeros.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/posicoes.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr int primeiraAliquota = 19, aliquotas = 17;
constexpr int primeiraForma = 65, formas = 10;
constexpr int primeiroComprovante = 45, comprovantes = 20;
constexpr int tamanhoDaDescricao = 15, tamanhoDoCampoDoTributo = 7;

QString DoisDigitos(int numero)
{
    return QString::number(numero).rightJustified(2, '0');
}

/// The position that the caller asks for, in two digits; without one, the lowest that no entry of the list has.
template <typename Lista>
QByteArray Posicao(const QString& pedida, const Lista& lista, int ultima)
{
    if (const std::optional<qint64> numero = LerInteiro(pedida))
        return Montador().Numero(*numero, 2).Bytes();
    if (!pedida.trimmed().isEmpty())
        throw EVEVaECFCMDInvalido("Posição inválida: " + pedida);
    for (int posicao = 1; posicao <= ultima; ++posicao)
        if (std::ranges::none_of(lista, [&](const auto& entrada) { return entrada.Indice.toInt() == posicao; }))
            return DoisDigitos(posicao).toLatin1();
    throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
}

} // namespace

TVEVaECFAliquota* TVEVaECFICash::AchaICMSAliquota(QString& aliquotaICMS)
{
    QString texto = aliquotaICMS.trimmed().toUpper();
    if (texto.startsWith("TT"))
        texto.remove(0, 1);
    const QChar primeiro = texto.isEmpty() ? QChar() : texto.front();
    if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
        aliquotaICMS = QString(primeiro + QString("1")).leftJustified(tamanhoDoCampoDoTributo);
        return nullptr;
    }
    if (primeiro == 'S' || primeiro == 'T')
        texto = QString(primeiro == 'S' ? "TS" : "TT") + texto.mid(1, 2).rightJustified(2, '0');
    TVEVaECFAliquota* aliquota = TVEVaECFClass::AchaICMSAliquota(texto);
    aliquotaICMS = texto;
    if (aliquota)
        aliquotaICMS =
            QString(aliquota->Tipo == Tributo::ISSQN ? "S" : "T") + FormatarNumero(u"00.00", aliquota->Aliquota) + "%";
    return aliquota;
}

void TVEVaECFICash::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    CarregarInteira(aliquotas_, [this] {
        for (int i = 0; i < aliquotas; ++i) {
            const Resposta registrador(Registrador(primeiraAliquota + i));
            const QByteArray tipo = registrador.Trecho(1, 1).Bytes();
            if (tipo != "T" && tipo != "S")
                continue;
            TVEVaECFAliquota aliquota;
            aliquota.Indice = QString::fromLatin1(tipo) + DoisDigitos(i + 1);
            aliquota.Tipo = tipo == "S" ? Tributo::ISSQN : Tributo::ICMS;
            aliquota.Aliquota = LerDouble(registrador.Trecho(2, 5).Texto()).value_or(0);
            aliquota.Total = registrador.Trecho(8, 13).Valor();
            aliquotas_->Add(aliquota);
        }
    });
}

void TVEVaECFICash::ProgramaAliquota(double, Tributo, const QString&)
{
    throw EVEVaECFErro("ECF " + ModeloStr() + " só permite programação de Aliquotas em Estado de Intervenção técnica.");
}

void TVEVaECFICash::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    CarregarInteira(formasPagamento_, [this] {
        for (int i = 0; i < formas; ++i) {
            const Resposta registrador(Registrador(primeiraForma + i));
            const QString descricao = DecodificarPaginaDeCodigoECF(registrador.Trecho(16, 15).Bytes()).trimmed();
            if (descricao.isEmpty())
                continue;
            formasPagamento_->push_back({.Indice = DoisDigitos(i + 1),
                                         .Descricao = descricao,
                                         .PermiteVinculado = registrador.Trecho(31, 1).Bytes() == "1",
                                         .Total = registrador.Trecho(1, 14).Valor()});
        }
    });
}

void TVEVaECFICash::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    const QByteArray lugar = Posicao(posicao, FormasPagamento(), formas);
    const QByteArray texto = Texto(descricao, tamanhoDaDescricao);
    Enviar("0A" + lugar + texto + (permiteVinculado ? "1" : "0"));
    descricao = DecodificarPaginaDeCodigoECF(texto).trimmed();
    CarregaFormasPagamento();
}

void TVEVaECFICash::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    CarregarInteira(comprovantesNaoFiscais_, [this] {
        for (int i = 0; i < comprovantes; ++i) {
            const Resposta registrador(Registrador(primeiroComprovante + i));
            const QString descricao = DecodificarPaginaDeCodigoECF(registrador.Trecho(19, 15).Bytes()).trimmed();
            if (descricao.isEmpty())
                continue;
            TVEVaECFComprovanteNaoFiscal comprovante;
            comprovante.Indice = DoisDigitos(i + 1);
            comprovante.Descricao = descricao;
            comprovante.Total = registrador.Trecho(1, 13).Valor();
            comprovante.Contador = int(registrador.Trecho(15, 4).Inteiro());
            comprovantesNaoFiscais_->push_back(comprovante);
        }
    });
}

void TVEVaECFICash::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao)
{
    const QByteArray lugar = Posicao(posicao, ComprovantesNaoFiscais(), comprovantes);
    const QByteArray texto = Texto(descricao, tamanhoDaDescricao);
    const bool entrada = tipo.trimmed().isEmpty() || tipo.trimmed() == "+";
    Enviar("09" + lugar + (entrada ? "1" : "2") + texto);
    descricao = DecodificarPaginaDeCodigoECF(texto).trimmed();
    CarregaComprovantesNaoFiscais();
}

} // namespace velvora::ecf
