#include "ecf/driver.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "ecf/device/log.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

velvora::PaginaDeCodigo PaginaDaImpressora(int numero)
{
    if (const auto pagina = PaginaDeNumero(numero))
        return *pagina;
    throw EVEVaECFErro("Página de código não suportada: " + QString::number(numero));
}

/// The last of the dated lines that follow the firmware heading of a fiscal memory reading.
QString UltimaGravacaoDoSoftware(const QStringList& leitura)
{
    static const QRegularExpression data(R"(^\d\d[^.]\d\d[^.]\d\d)");
    QString gravacao;
    bool aposTitulo = false;
    for (const QString& linha : leitura) {
        const QString texto = linha.trimmed();
        if (!aposTitulo)
            aposTitulo = texto.contains("SOFTWARE B");
        else if (texto.contains(data))
            gravacao = texto;
        else if (!texto.isEmpty())
            break;
    }
    return gravacao;
}

} // namespace

TVEVaECFClass::TVEVaECFClass(TVEVaECF& dono) : MotorDeComandos(dono.RelogioEmUso(), &dono.Device())
{
    Vincular(&dono);
    device_->SetDefaultValues();
}

TVEVaECFClass::TVEVaECFClass(Relogio& relogio) : MotorDeComandos(relogio, nullptr) {}

void TVEVaECFClass::Vincular(TVEVaECF* dono)
{
    dono_ = dono;
    prompts_ = dono ? &dono->PromptsEmUso() : nullptr;
}

TVEVaECF& TVEVaECFClass::Owner() const
{
    if (!dono_)
        throw EVEVaECFErro("Essa Classe deve ser instanciada por TVEVaECF");
    return *dono_;
}

const TVEVaECFConfigBarras& TVEVaECFClass::ConfigBarras() const
{
    return Owner().ConfigBarras;
}

void TVEVaECFClass::Ativar()
{
    if (ativo_)
        return;
    if (device_) {
        GravaLog(FaixaDeAtivacao(relogio_.Agora(), ModeloStr(), device_->Porta(),
                                 " - TimeOut: " + QString::number(TimeOut()) +
                                     "\r\n         Device: " + device_->DeviceToString(false)));
        device_->Ativar();
    }
    lembrados_.clear();
    estado_ = estDesconhecido;
    ativo_ = true;
}

void TVEVaECFClass::Desativar()
{
    SetAguardandoResposta(false);
    AguardaImpressao = false;
    estado_ = estNaoInicializada;
    if (std::exchange(ativo_, false) && device_)
        device_->Desativar();
}

void TVEVaECFClass::ExigirPortaSerial() const
{
    if (!device_ || !device_->IsSerialPort())
        throw EVEVaECFErro("A impressora: " + ModeloStr() + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
}

QString TVEVaECFClass::Lembrado(Dado dado, const std::function<QString()>& ler)
{
    if (const auto lembrado = lembrados_.find(dado); lembrado != lembrados_.end())
        return lembrado->second;
    const QString valor = ler();
    Lembrar(dado, valor);
    return valor;
}

void TVEVaECFClass::Lembrar(Dado dado, const QString& valor)
{
    if (!valor.isEmpty())
        lembrados_[dado] = valor;
}

QString TVEVaECFClass::ReducoesRestantesNaLeituraX()
{
    const QStringList linhas = LeituraXSerial().filter("REDUÇÕES RESTANTES:", Qt::CaseInsensitive);
    return linhas.isEmpty() ? QString() : SomenteNumeros(linhas.last().mid(29, 40));
}

QDateTime TVEVaECFClass::DataHoraSB()
{
    const int reducao = int(LerInteiro(NumCRZ()).value_or(1));
    const QString linha = UltimaGravacaoDoSoftware(LeituraMemoriaFiscalSerial(Faixa{reducao, reducao}));
    return LerDataHora(linha.mid(linha.indexOf('/') - 2, 10) + ' ' + linha.mid(linha.indexOf(':') - 2, 8));
}

QByteArray TVEVaECFClass::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    // Two statements, since a driver may keep the current style between the calls.
    const QByteArray abertura = TraduzirTag(tag.toLower());
    return abertura + conteudo + TraduzirTag(TagDeFechamento(tag.toLower()));
}

bool TVEVaECFClass::PossuiTagCodBarra(const QString& texto)
{
    return std::ranges::any_of(TagsDeCodigoDeBarras(), [&](const TVEVaTag& tag) { return texto.contains(tag.Nome); });
}

QByteArray TVEVaECFClass::CodificarPaginaDeCodigoECF(const QString& texto)
{
    if (PaginaDeCodigo != 0)
        return Codificar(texto, PaginaDaImpressora(PaginaDeCodigo));
    QByteArray bytes;
    for (const QChar letra : TirarAcentos(texto))
        bytes += letra.unicode() < 128 ? letra.toLatin1() : ' ';
    return bytes;
}

QString TVEVaECFClass::DecodificarPaginaDeCodigoECF(const QByteArray& bytes)
{
    return PaginaDeCodigo != 0 ? Decodificar(bytes, PaginaDaImpressora(PaginaDeCodigo)) : Decodificar(bytes);
}

} // namespace velvora::ecf
