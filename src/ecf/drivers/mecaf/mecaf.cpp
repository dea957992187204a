// Activation and the exchange of one command.
#include "ecf/drivers/mecaf/mecaf.h"

#include "ecf/kit/recusas.h"

namespace velvora::ecf {
namespace {

using namespace mecaf;

constexpr int pausaAntesDaResposta = 20;
constexpr int colunasDaRecente = 48, colunasDa302 = 40;

} // namespace

TVEVaECFMecaf::TVEVaECFMecaf(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    modeloStr_ = "Mecaf";
    colunas_ = 40;
    PaginaDeCodigo = 1252;
    descritores_ = Tabelas();
}

TVEVaECFMecaf::~TVEVaECFMecaf()
{
    // The call names the base class, since virtual dispatch inside a destructor goes no further
    // than this class anyway.
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFMecaf::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    device_->SetHandShake(hsRTS_CTS);
    TVEVaECFClass::Ativar();
    // Cleared before the first query, so that nothing kept from an earlier activation answers for
    // the printer now on the port.
    numECF_.clear();
    numCRO_.clear();
    CNPJ_.clear();
    IE_.clear();
    arredonda_ = ' ';
    try {
        if (NumVersao().isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        if (VersaoNova())
            colunas_ = colunasDaRecente;
        // This test must come second: VersaoNova also accepts "302" and has just set 48 columns,
        // which this brings back to 40.
        if (NumVersao().contains("302"))
            colunas_ = colunasDa302;
    } catch (...) {
        // A failure after the base class has activated must undo that activation before the caller
        // sees the error.
        Desativar();
        throw;
    }
}

bool TVEVaECFMecaf::VersaoNova()
{
    const QString versao = NumVersao();
    return std::ranges::any_of(std::initializer_list<const char*>{"201", "301", "400", "302"},
                               [&](const char* recente) { return versao.contains(recente); });
}

QByteArray TVEVaECFMecaf::EnviaComando_ECF(const QByteArray& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    Transmitir(MontaFrameMecaf(cmd));
    Pausar(pausaAntesDaResposta);
    RecebeResposta();

    const QByteArray texto = TextoDaRespostaMecaf(RespostaComando);
    const int codigo = CodigoDaRespostaMecaf(texto);
    if (texto.startsWith('-')) {
        // Lack of paper is the one refusal that does not throw: the handler is told and the "-"
        // text is returned, so callers that need data must check the sign.
        if (codigo == codigoSemPapel) {
            DoOnErrorSemPapel();
            return texto;
        }
        throw ErroDaImpressora(ModeloStr(), TextoDoErroMecaf(codigo), QString::number(codigo));
    }
    // Where a reply brings data, its first characters are the data and say nothing of the paper.
    if (texto.startsWith('+') && codigo == codigoPoucoPapel && !ComandoComDadosMecaf(cmd))
        DoOnMsgPoucoPapel();
    Pausar(IntervaloAposComando);
    return texto;
}

bool TVEVaECFMecaf::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    // A reply carries no length, so it is complete once its last byte is ETX.
    return retorno.endsWith(ETX);
}

} // namespace velvora::ecf
