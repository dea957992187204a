// The rates, payment forms, vouchers and reports, each asked for code by code, their day totals and their
// programming.
#include "base/numeros.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/kit/posicoes.h"

namespace velvora::ecf {
namespace {

/// The register of that kind and index, as "TotalDiaNaoFiscal[03]".
QByteArray Indexado(const QByteArray& registrador, int indice)
{
    return registrador + '[' + QByteArray::number(indice).rightJustified(2, '0', true) + ']';
}

QString Texto(const QByteArray& valor)
{
    return QString::fromLatin1(valor);
}

/// The code of a position given as text; nothing when it is not a number.
std::optional<int> Posicao(const QString& posicao)
{
    bool numero = false;
    const int valor = posicao.trimmed().toInt(&numero);
    return numero ? std::optional(valor) : std::nullopt;
}

bool PrimeiraLetraEntre(const QByteArray& valor, QByteArrayView letras)
{
    return !valor.isEmpty() && letras.contains(char(QChar::toUpper(uchar(valor[0]))));
}

/// How far the search for the first register of the day totals goes, for the printer ends it by answering.
constexpr int ultimaBaseDosTotais = 98;

} // namespace

/// Loads a list code by code. A code that the printer has not defined is skipped; any other failure leaves the list
/// absent and goes on to the caller.
template <typename Lista>
void CarregarPorCodigo(std::optional<Lista>& lista, const std::vector<int>& codigos, auto&& indefinido, auto&& ler)
{
    try {
        CarregarPorPosicao(*lista, int(codigos.size()), [&](int posicao) -> std::optional<typename Lista::value_type> {
            try {
                return ler(codigos[posicao - 1]);
            } catch (const EVEVaECFErro& erro) {
                if (!indefinido(erro))
                    throw;
                return std::nullopt;
            }
        });
    } catch (...) {
        lista.reset();
        throw;
    }
}

namespace {

std::vector<int> DeAte(int primeiro, int ultimo)
{
    std::vector<int> codigos;
    for (int codigo = primeiro; codigo <= ultimo; ++codigo)
        codigos.push_back(codigo);
    return codigos;
}

} // namespace

void TVEVaECFFiscNET::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    CarregarPorCodigo(
        aliquotas_, DeAte(0, 15),
        [this](const EVEVaECFErro& erro) { return Recusou(erro, "ErroCMDAliquotaNaoCarregada"); },
        [this](int codigo) {
            Novo("LeAliquota").AddParamInteger("CodAliquotaProgramavel", codigo);
            const RespostaFiscNET& resposta = Enviar();
            const std::optional<double> percentual = LerDouble(Texto(resposta.Valor("PercentualAliquota")));
            if (!percentual)
                throw EVEVaECFErro("Aliquota inválida: " + Texto(resposta.Valor("PercentualAliquota")));
            return TVEVaECFAliquota{.Indice = Texto(resposta.Valor("CodAliquotaProgramavel")),
                                    .Aliquota = *percentual,
                                    .Tipo = PrimeiraLetraEntre(resposta.Valor("AliquotaICMS"), "FN") ? Tributo::ISSQN
                                                                                                     : Tributo::ICMS};
        });
}

void TVEVaECFFiscNET::LerTotaisAliquota()
{
    for (TVEVaECFAliquota& aliquota : Aliquotas())
        aliquota.Total = LeMoeda("TotalDiaValorAliquota[" + aliquota.Indice.trimmed().toLatin1() + "]");
}

void TVEVaECFFiscNET::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    const bool ICMS = tipo == Tributo::ICMS;
    Novo("DefineAliquota")
        .AddParamBool("AliquotaICMS", ICMS)
        .AddParamInteger("CodAliquotaProgramavel", Posicao(posicao).value_or(-1))
        .AddParamString("DescricaoAliquota", (ICMS ? "ICMS: " : "ISS: ") + NumeroFiscNET(aliquota) + '%')
        .AddParamDouble("PercentualAliquota", aliquota);
    const RespostaFiscNET& resposta = Enviar();
    if (aliquotas_)
        aliquotas_->Add(
            {.Indice = Texto(resposta.Valor("CodAliquotaProgramavel")), .Aliquota = aliquota, .Tipo = tipo});
}

TVEVaECFAliquota* TVEVaECFFiscNET::AchaICMSAliquota(QString& aliquotaICMS)
{
    if (aliquotaICMS.startsWith('T', Qt::CaseInsensitive)) {
        const std::optional<int> codigo = Posicao(aliquotaICMS.mid(1, 2));
        if (!codigo)
            throw EVEVaECFCMDInvalido("Aliquota inválida: " + aliquotaICMS);
        aliquotaICMS = "T" + QString::number(*codigo);
    }
    TVEVaECFAliquota* aliquota = TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
    const QString codigo = aliquotaICMS.toUpper();
    if (codigo.startsWith("FS"))
        aliquotaICMS = "-11";
    else if (codigo.startsWith("NS"))
        aliquotaICMS = "-13";
    else if (codigo.startsWith("IS"))
        aliquotaICMS = "-12";
    else if (codigo.startsWith('F'))
        aliquotaICMS = "-2";
    else if (codigo.startsWith('I'))
        aliquotaICMS = "-3";
    else if (codigo.startsWith('N'))
        aliquotaICMS = "-4";
    return aliquota;
}

void TVEVaECFFiscNET::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    std::vector<int> codigos = DeAte(0, 14);
    codigos.insert(codigos.begin(), -2);
    CarregarPorCodigo(
        formasPagamento_, codigos,
        [this](const EVEVaECFErro& erro) { return Recusou(erro, "ErroCMDFormaPagamentoIndefinida"); },
        [this](int codigo) {
            Novo("LeMeioPagamento").AddParamInteger("CodMeioPagamentoProgram", codigo);
            const RespostaFiscNET& resposta = Enviar();
            return TVEVaECFFormaPagamento{
                .Indice = Texto(resposta.Valor("CodMeioPagamentoProgram")),
                .Descricao = DecodificarPaginaDeCodigoECF(resposta.Valor("NomeMeioPagamento")),
                .PermiteVinculado = PrimeiraLetraEntre(resposta.Valor("PermiteVinculado"), "TY")};
        });
}

int TVEVaECFFiscNET::BaseDosTotais(int& base, const QByteArray& registrador)
{
    // The printer tells where its totals begin only by refusing the registers before them.
    for (int indice = 0; base == 99; ++indice) {
        try {
            LeMoeda(Indexado(registrador, indice));
            base = indice;
        } catch (const EVEVaECFErro& erro) {
            if (!Recusou(erro, "11017") || indice >= ultimaBaseDosTotais)
                throw;
        }
    }
    return base;
}

void TVEVaECFFiscNET::LerTotaisFormaPagamento()
{
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    const int base = BaseDosTotais(baseTotalDiaMeioPagamento_, "TotalDiaMeioPagamento");
    for (qsizetype p = 0; p < std::ssize(formas); ++p)
        formas[p].Total =
            p == 0 ? LeMoeda("TotalDiaDinheiro") : LeMoeda(Indexado("TotalDiaMeioPagamento", base + int(p) - 1));
}

void TVEVaECFFiscNET::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    Novo("DefineMeioPagamento");
    if (const std::optional<int> codigo = Posicao(posicao); codigo && *codigo >= 0)
        comando_.AddParamInteger("CodMeioPagamentoProgram", *codigo);
    comando_.AddParamString("DescricaoMeioPagamento", Campo(descricao, 80))
        .AddParamString("NomeMeioPagamento", Campo(descricao, 16))
        .AddParamBool("PermiteVinculado", permiteVinculado);
    const RespostaFiscNET& resposta = Enviar();
    if (formasPagamento_)
        formasPagamento_->push_back({.Indice = Texto(resposta.Valor("CodMeioPagamentoProgram")),
                                     .Descricao = descricao,
                                     .PermiteVinculado = permiteVinculado});
}

void TVEVaECFFiscNET::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    CarregarPorCodigo(
        comprovantesNaoFiscais_, DeAte(0, 14),
        [this](const EVEVaECFErro& erro) { return Recusou(erro, "ErroCMDNaoFiscalIndefinido"); },
        [this](int codigo) {
            Novo("LeNaoFiscal").AddParamInteger("CodNaoFiscal", codigo);
            const RespostaFiscNET& resposta = Enviar();
            return TVEVaECFComprovanteNaoFiscal{.Indice = Texto(resposta.Valor("CodNaoFiscal")),
                                                .Descricao =
                                                    DecodificarPaginaDeCodigoECF(resposta.Valor("NomeNaoFiscal"))};
        });
}

void TVEVaECFFiscNET::LerTotaisComprovanteNaoFiscal()
{
    TVEVaECFComprovantesNaoFiscais& comprovantes = ComprovantesNaoFiscais();
    const int base = BaseDosTotais(baseTotalDiaNaoFiscal_, "TotalDiaNaoFiscal");
    for (qsizetype p = 0; p < std::ssize(comprovantes); ++p) {
        comprovantes[p].Total = LeMoeda(Indexado("TotalDiaNaoFiscal", base + int(p)));
        comprovantes[p].Contador = int(LeInteiro(Indexado("CON", base + int(p))));
    }
}

void TVEVaECFFiscNET::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao)
{
    const QChar marca = tipo.isEmpty() ? QChar(' ') : tipo[0].toUpper();
    Novo("DefineNaoFiscal")
        .AddParamInteger("CodNaoFiscal", Posicao(posicao).value_or(-1))
        .AddParamString("DescricaoNaoFiscal", CodificarPaginaDeCodigoECF(descricao))
        .AddParamString("NomeNaoFiscal", CodificarPaginaDeCodigoECF(descricao))
        .AddParamBool("TipoNaoFiscal", marca != '-' && marca != '0' && marca != 'F');
    const RespostaFiscNET& resposta = Enviar();
    if (comprovantesNaoFiscais_)
        comprovantesNaoFiscais_->push_back({.Indice = Texto(resposta.Valor("CodNaoFiscal")), .Descricao = descricao});
}

void TVEVaECFFiscNET::CarregaRelatoriosGerenciais()
{
    TVEVaECFClass::CarregaRelatoriosGerenciais();
    CarregarPorCodigo(
        relatoriosGerenciais_, DeAte(0, 19),
        [this](const EVEVaECFErro& erro) { return Recusou(erro, "ErroCMDGerencialNaoDefinido"); },
        [this](int codigo) {
            Novo("LeGerencial").AddParamInteger("CodGerencial", codigo);
            const RespostaFiscNET& resposta = Enviar();
            return TVEVaECFRelatorioGerencial{.Indice = Texto(resposta.Valor("CodGerencial")),
                                              .Descricao =
                                                  DecodificarPaginaDeCodigoECF(resposta.Valor("NomeGerencial"))};
        });
}

void TVEVaECFFiscNET::LerTotaisRelatoriosGerenciais()
{
    for (TVEVaECFRelatorioGerencial& relatorio : RelatoriosGerenciais())
        relatorio.Contador = int(LeInteiro("CER[" + relatorio.Indice.toLatin1() + "]"));
}

void TVEVaECFFiscNET::ProgramaRelatorioGerencial(QString& descricao, const QString& posicao)
{
    Novo("DefineGerencial");
    if (const std::optional<int> codigo = Posicao(posicao); codigo && *codigo >= 0)
        comando_.AddParamInteger("CodGerencial", *codigo);
    comando_.AddParamString("DescricaoGerencial", CodificarPaginaDeCodigoECF(descricao))
        .AddParamString("NomeGerencial", CodificarPaginaDeCodigoECF(descricao));
    const RespostaFiscNET& resposta = Enviar();
    if (relatoriosGerenciais_)
        relatoriosGerenciais_->push_back({.Indice = Texto(resposta.Valor("CodGerencial")), .Descricao = descricao});
}

} // namespace velvora::ecf
