// Activation, the detection of the model, and the exchange of one command with its retries.
#include "ecf/drivers/daruma/daruma.h"

#include "base/codigos.h"
#include "ecf/drivers/daruma/erros.h"
#include "ecf/drivers/daruma/tags.h"
#include "ecf/ecf.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace daruma;

constexpr int tentativas = 10;
constexpr int pausaEntreTentativas = 100;
constexpr int primeiroRegistrador = 1, ultimoRegistrador = 578;

struct ModeloReconhecido {
    const char* resposta;
    TVEVaModelosDaruma modelo;
    const char* nome;
    const char* versao = nullptr; ///< for the older models, which tell no other
};

/// The answer to register 082.
constexpr ModeloReconhecido modelosMFD[] = {
    {"010053", TVEVaModelosDaruma::fs600, "FS-600"},        {"010054", TVEVaModelosDaruma::fs2100T, "FS-2100T"},
    {"010058", TVEVaModelosDaruma::fs600USB, "FS-600 USB"}, {"010059", TVEVaModelosDaruma::fs700L, "FS-700L"},
    {"010060", TVEVaModelosDaruma::fs700H, "FS-700H"},      {"010061", TVEVaModelosDaruma::fs700M, "FS-700M"},
    {"010063", TVEVaModelosDaruma::fsMACH1, "MACH1"},       {"010064", TVEVaModelosDaruma::fsMACH2, "MACH2"},
    {"010062", TVEVaModelosDaruma::fsMACH3, "MACH3"},
};

/// The first six characters of the answer to ESC 0xC3.
constexpr ModeloReconhecido modelosAntigos[] = {
    {":10043", TVEVaModelosDaruma::fs345, "FS-345", "345"},
    {":10033", TVEVaModelosDaruma::fs315, "FS-315", "315"},
    {":10004", TVEVaModelosDaruma::fs2000, "FS-2000", "2000"},
};

const ModeloReconhecido* Reconhecer(std::span<const ModeloReconhecido> modelos, const QByteArray& resposta)
{
    for (const ModeloReconhecido& modelo : modelos)
        if (resposta == modelo.resposta)
            return &modelo;
    return nullptr;
}

} // namespace

TVEVaECFDaruma::TVEVaECFDaruma(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    identificaConsumidorRodape_ = true;
    ReiniciaDocumento();
    modeloStr_ = "Daruma";
    rfdid_ = "DR";
    PaginaDeCodigo = 28591;
}

TVEVaECFDaruma::~TVEVaECFDaruma() = default;

void TVEVaECFDaruma::Ativar()
{
    if (ativo_)
        return;
    if (!device_->IsSerialPort())
        throw EVEVaECFErro("A impressora: " + ModeloStr() + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
    TVEVaECFClass::Ativar();

    numVersao_.clear();
    numCupom_.clear();
    numCCF_.clear();
    numCRO_.clear();
    usuarioAtual_.clear();
    ret244_.clear();
    arredonda_ = tipoRel_ = ' ';
    subTotal_ = {};
    numUltimoItem_ = 0;
    mfd_ = termica_ = esperaFFCR_ = false;
    descritores_ = {};
    modelo_ = TVEVaModelosDaruma::fsIndefinido;
    subModelo_.clear();
    try {
        Estado();
        if (NumVersao().isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        descritores_ = mfd_ ? TabelasMFD() : Descritores{};
        ComutaOnLine();
    } catch (...) {
        Desativar();
        throw;
    }
}

int TVEVaECFDaruma::Versao() const
{
    bool numero = false;
    const int versao = numVersao_.toInt(&numero);
    return numero ? versao : 0;
}

QString TVEVaECFDaruma::NumVersao()
{
    if (numVersao_.isEmpty())
        DetectarModelo();
    return numVersao_;
}

void TVEVaECFDaruma::DetectarModelo()
{
    try {
        const EsperaTemporaria sonda(*this, 1, false);
        const QByteArray resposta = Resposta(EnviaComando("\x1C\x52\xC8"
                                                          "082"))
                                        .Trecho(6, 6)
                                        .Bytes();
        subModelo_.clear();
        if (const ModeloReconhecido* modelo = Reconhecer(modelosMFD, resposta)) {
            modelo_ = modelo->modelo;
            subModelo_ = modelo->nome;
        }
        mfd_ = termica_ = true;
    } catch (const EVEVaECFErro&) {
        mfd_ = termica_ = false;
    }
    if (mfd_) {
        numVersao_ = QString::fromLatin1(RetornaInfoECF("83"));
        decimaisQtd_ = 3;
        decimaisPreco_ = 2;
        const QByteArray decimais = RetornaInfoECF("139");
        if (decimais.size() > 0 && std::isdigit(quint8(decimais[0])))
            decimaisQtd_ = decimais[0] - '0';
        if (decimais.size() > 1 && std::isdigit(quint8(decimais[1])))
            decimaisPreco_ = decimais[1] - '0';
        return;
    }
    QByteArray resposta;
    {
        const EsperaTemporaria sonda(*this, 1);
        resposta = EnviaComando("\x1B\xC3").left(6);
    }
    if (const ModeloReconhecido* modelo = Reconhecer(modelosAntigos, resposta)) {
        modelo_ = modelo->modelo;
        subModelo_ = modelo->nome;
        numVersao_ = modelo->versao;
    } else {
        numVersao_ = QString::fromLatin1(resposta.mid(1, 4));
        modelo_ = TVEVaModelosDaruma::fsIndefinido;
        subModelo_.clear();
    }
}

QByteArray TVEVaECFDaruma::RetornaInfoECF(const QString& registrador)
{
    if (!mfd_)
        return {};
    bool numero = false;
    int n = registrador.toInt(&numero);
    if (!numero)
        n = 0;
    if (n < primeiroRegistrador || n > ultimoRegistrador)
        throw EVEVaECFErro("Não existe nenhum Informação com o Registrador: " + registrador + "(" + QString::number(n) +
                           ")");
    QByteArray valor = EnviaComando(Montador().Literal("\x1C\x52\xC8").Numero(n, 3).Bytes()).mid(5);
    valor.chop(1);
    valor.replace('\0', ' ');
    return valor.trimmed();
}

void TVEVaECFDaruma::ComutaOnLine()
{
    if (mfd_)
        EnviaComando("\x1D\x08");
}

QByteArray TVEVaECFDaruma::EnviaComando_ECF(const QByteArray& cmd)
{
    const auto encerrar = qScopeGuard([this] { esperaFFCR_ = false; });
    for (int tentativa = 1;; ++tentativa) {
        try {
            return TentaEnviarComando(cmd);
        } catch (const EVEVaECFSemResposta&) {
            if (codigos_.erro == 0 && codigos_.estendido == 0 && codigos_.aviso == 0)
                throw; // not the printer's refusal, but the line's
            GravaLog(QString("Daruma: Falha no Envio do CMD. Tentativa: %1 - Erro: %2 - Estendido: %3 -> %4 "
                             "Cod.Aviso: %5")
                         .arg(tentativa)
                         .arg(codigos_.erro)
                         .arg(codigos_.estendido)
                         .arg(DescricaoErroDaruma(codigos_.estendido))
                         .arg(codigos_.aviso));
            // The tenth refusal is the printer's last word, and the caller must hear it.
            if (!codigos_.Repetivel() || tentativa >= tentativas)
                throw;
            GravaLog("        Tentando novamente");
            Pausar(pausaEntreTentativas);
        }
    }
}

QByteArray TVEVaECFDaruma::TentaEnviarComando(const QByteArray& cmd)
{
    codigos_ = {};
    RespostaComando.clear();
    const QByteArray quadro = MontaFrameDaruma(cmd);
    Transmitir(quadro);
    RecebeResposta();
    Tentar([this] { device_->Limpar(); });
    RespostaComando = ExtraiRespostaDaruma(RespostaComando);
    codigos_ = CodigosDaRespostaDaruma(quadro, RespostaComando, FS2000());

    QString erro = codigos_.erro != 0 ? TextoDoErroDaruma(codigos_.erro) : QString();
    bool poucoPapel = false;
    if (codigos_.erro == 21) {
        poucoPapel = true;
        erro.clear();
    }
    if ((codigos_.aviso & 1) && erro.isEmpty())
        poucoPapel = true;
    if (poucoPapel)
        DoOnMsgPoucoPapel();
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return RespostaComando;
    }
    if (codigos_.estendido != 0)
        erro += "\r\nErro estendido (" + QString::number(codigos_.estendido).rightJustified(3, '0') + " -> " +
                DescricaoErroDaruma(codigos_.estendido) + ")";
    if (codigos_.erro == 50 || codigos_.estendido == 72) {
        DoOnErrorSemPapel();
        return RespostaComando;
    }
    throw ErroDaImpressora(ModeloStr(), erro,
                           QString::number(codigos_.estendido != 0 ? codigos_.estendido : codigos_.erro));
}

bool TVEVaECFDaruma::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    if (retorno.isEmpty())
        return false;
    if (esperaFFCR_)
        return retorno.right(5).contains("\xFF\r");
    return RespostaCompletaDaruma(retorno);
}

bool TVEVaECFDaruma::VerificaFimImpressao(Prazo& tempoLimite)
{
    if (!EmLinha(1)) {
        Pausar(100);
        return false;
    }
    const QByteArray status = FS2000() ? "\x1D\x05" : mfd_ ? "\x1D\x06" : "\x1D\xFF";
    Pausar(100);
    Tentar([&] {
        device_->Limpar();
        device_->EnviaString(MontaFrameDaruma(status));
    });
    QByteArray lido;
    Prazo semUso{};
    for (int ociosas = 0; ociosas <= 5 && !VerificaFimLeitura(lido, semUso);) {
        QByteArray bytes;
        Tentar([&] { bytes = device_->LeString(200); });
        if (bytes.isEmpty()) {
            ++ociosas;
            Pausar(50);
        }
        lido += bytes;
    }
    const QByteArray resposta = ExtraiRespostaDaruma(lido);
    Tentar([&] { device_->Limpar(); });
    if (resposta.isEmpty())
        return false;
    tempoLimite = NovoPrazo();
    const qsizetype posicao = FS2000() ? 6 : mfd_ ? 7 : 9;
    bool hexa = false;
    const int digito = QByteArray(1, resposta.size() >= posicao ? resposta[posicao - 1] : ' ').toInt(&hexa, 16);
    if (!hexa)
        return false;
    return FS2000() ? (digito & 1) != 0 : (digito & 1) == 0;
}

QByteArray TVEVaECFDaruma::TraduzirTag(const QByteArray& tag)
{
    return TraduzirTagDaruma(tag);
}

QByteArray TVEVaECFDaruma::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    return TraduzirTagCodBarrasDaruma(tag, conteudo, ConfigBarras());
}

void TVEVaECFDaruma::ReiniciaDocumento()
{
    totalAPagar_.reset();
    emPagamento_ = false;
    ret244_.clear();
}

bool TVEVaECFDaruma::UsaPreVenda() const
{
    return ModoPreVenda && modelo_ > TVEVaModelosDaruma::fs700M;
}

void TVEVaECFDaruma::VerificaIndiceBMP(int& indiceBMP, const QByteArray& texto)
{
    if (indiceBMP > 5)
        throw EVEVaECFErro("Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum.");
    // The text comes with its tags translated, so a bar code shows as its command.
    if (indiceBMP > 0 && (texto.contains("\x1B\x62") || PossuiTagCodBarra(QString::fromLatin1(texto))))
        indiceBMP = 0;
}

QByteArray TVEVaECFDaruma::Texto(const QString& texto, qsizetype maximo)
{
    const QByteArray bytes = SemFimDeTexto(CodificarPaginaDeCodigoECF(texto));
    return maximo < 0 ? bytes : bytes.left(maximo);
}

const QByteArray& TVEVaECFDaruma::BlocoDeStatus()
{
    if (ret244_.isEmpty()) {
        ret244_ = EnviaComando("\x1B\xF4");
        if (!ret244_.startsWith(":\x1B\xF4"))
            ret244_.clear();
    }
    return ret244_;
}

QByteArray TVEVaECFDaruma::Consulta(QByteArrayView comando, bool comEco)
{
    const QByteArray resposta = EnviaComando(comando.toByteArray());
    const bool aceita = comEco ? resposta.startsWith(':' + comando.toByteArray()) : resposta.startsWith(':');
    return aceita ? resposta : QByteArray();
}

} // namespace velvora::ecf
