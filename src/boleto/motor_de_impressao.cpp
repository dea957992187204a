/*
 * Keeps the settings and output paths of a print engine and starts the printing: Imprimir,
 * GerarPDF and GerarHTML all go through Produzir, which throws without an attached component or
 * without titles before it calls the engine's Emitir.
 */
#include "boleto/motor_de_impressao.h"

#include "base/arquivos.h"
#include "boleto/boleto.h"

#include <QCoreApplication>

namespace velvora::boleto {
TVEVaBoletoFCClass::~TVEVaBoletoFCClass()
{
    // Detaches the component, so that it is not left pointing at a destroyed engine.
    if (boleto_)
        boleto_->SetVEVaBoletoFC(nullptr);
}

void TVEVaBoletoFCClass::SetDirLogo(const QString& pasta)
{
    dirLogo_ = SemSeparadorFinal(pasta);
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
    if (nome.isEmpty() || TerminaEmSeparador(nome))
        nome += filtro == fiHTML ? "boleto.html" : "boleto.pdf";
    // Any '/' counts as naming a folder: "slip.pdf" goes to the program's folder, but
    // "out/slip.pdf" is returned as it is.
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
