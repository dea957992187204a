#include "boleto/motor_de_impressao.h"

#include "base/arquivos.h"
#include "boleto/boleto.h"

#include <QCoreApplication>

namespace velvora::boleto {
namespace {

bool TerminaEmPasta(const QString& caminho)
{
    return caminho.endsWith('/') || caminho.endsWith('\\');
}

} // namespace

TVEVaBoletoFCClass::~TVEVaBoletoFCClass()
{
    if (boleto_)
        boleto_->SetVEVaBoletoFC(nullptr);
}

void TVEVaBoletoFCClass::SetDirLogo(const QString& pasta)
{
    dirLogo_ = pasta.trimmed();
    while (TerminaEmPasta(dirLogo_))
        dirLogo_.chop(1);
}

QString TVEVaBoletoFCClass::DirLogo() const
{
    return dirLogo_.isEmpty() ? JuntarCaminho(QCoreApplication::applicationDirPath(), "Logos") : dirLogo_;
}

QString TVEVaBoletoFCClass::ArquivoLogo() const
{
    return JuntarCaminho(DirLogo(), ExigirBoleto().Banco->NumeroComTresDigitos() + ".bmp");
}

QString TVEVaBoletoFCClass::ArquivoDeSaida(TVEVaBoletoFCFiltro filtro) const
{
    QString nome = NomeArquivo.trimmed();
    if (nome.isEmpty() || TerminaEmPasta(nome))
        nome += filtro == fiHTML ? "boleto.html" : "boleto.pdf";
    return nome.contains('/') ? nome : JuntarCaminho(QCoreApplication::applicationDirPath(), nome);
}

const TVEVaBoleto& TVEVaBoletoFCClass::ExigirBoleto() const
{
    if (!boleto_)
        throw ErroDeBoleto("Componente não está associado a VEVaBoleto");
    return *boleto_;
}

void TVEVaBoletoFCClass::Produzir(TVEVaBoletoFCFiltro destino)
{
    const TVEVaBoleto& boleto = ExigirBoleto();
    if (boleto.ListadeBoletos.empty())
        throw ErroDeBoleto("Lista de Boletos está vazia");
    Emitir(boleto, destino);
}

} // namespace velvora::boleto
