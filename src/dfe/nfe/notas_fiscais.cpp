#include "dfe/nfe/notas_fiscais.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/danfe.h"
#include "dfe/nfe/texto_de_notas.h"

#include <QFileInfo>
#include <QIODevice>

namespace velvora::nfe {
namespace {

/// Runs a check on every note and gathers the texts of those that fail.
bool ConferirTodas(TNotasFiscais& notas, bool (NotaFiscal::*conferir)(), QString NotaFiscal::*erro, QString& erros)
{
    erros.clear();
    for (NotaFiscal& nota : notas) {
        if (!(nota.*conferir)())
            erros += nota.*erro + "\r\n";
    }
    return erros.isEmpty();
}

} // namespace

NotaFiscal& TNotasFiscais::Add()
{
    return notas_.emplace_back(componente_);
}

NotaFiscal& TNotasFiscais::Insert(size_t posicao)
{
    return *notas_.emplace(notas_.begin() + std::ptrdiff_t(std::min(posicao, size())), componente_);
}

NotaFiscal* TNotasFiscais::Procurar(const QString& chave)
{
    const auto nota = std::ranges::find(notas_, SomenteNumeros(chave), &NotaFiscal::NumID);
    return nota == notas_.end() ? nullptr : &*nota;
}

bool TNotasFiscais::Carregar(const QByteArray& xml, Regerar regerar, const QString& arquivo)
{
    const QByteArrayList textos = SepararNotas(xml);
    for (const QByteArray& texto : textos) {
        NotaFiscal nota(componente_);
        nota.LerXML(texto);
        if (regerar == Regerar::Sim)
            nota.GerarXML();
        nota.NomeArq = arquivo;
        if (textos.size() > 1)
            nota.arquivoCompartilhado_ = arquivo;
        notas_.push_back(std::move(nota));
    }
    return !textos.isEmpty();
}

bool TNotasFiscais::LoadFromString(const QByteArray& xml, Regerar regerar)
{
    return Carregar(xml, regerar, {});
}

bool TNotasFiscais::LoadFromStream(QIODevice& origem, Regerar regerar)
{
    if (!origem.isSequential())
        origem.reset();
    return Carregar(origem.readAll(), regerar, {});
}

bool TNotasFiscais::LoadFromFile(const QString& caminho, Regerar regerar)
{
    return Carregar(LerArquivo(caminho), regerar, QFileInfo(caminho).absoluteFilePath());
}

void TNotasFiscais::GerarNFe()
{
    std::ranges::for_each(notas_, &NotaFiscal::GerarXML);
}

void TNotasFiscais::Assinar()
{
    std::ranges::for_each(notas_, &NotaFiscal::Assinar);
}

void TNotasFiscais::Validar()
{
    std::ranges::for_each(notas_, &NotaFiscal::Validar);
}

bool TNotasFiscais::VerificarAssinatura(QString& Erros)
{
    if (empty()) {
        Erros = "Nenhuma NFe carregada";
        return false;
    }
    return ConferirTodas(*this, &NotaFiscal::VerificarAssinatura, &NotaFiscal::ErroValidacao, Erros);
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros)
{
    return ConferirTodas(*this, &NotaFiscal::ValidarRegrasdeNegocios, &NotaFiscal::ErroRegrasdeNegocios, Erros);
}

bool TNotasFiscais::GravarXML(const QString& PathNomeArquivo)
{
    const QString nome = QFileInfo(PathNomeArquivo).fileName();
    const QString pasta = PathNomeArquivo.chopped(nome.size());
    return std::ranges::all_of(notas_,
                               [&](NotaFiscal& nota) { return nota.GravarXML(size() == 1 ? nome : QString(), pasta); });
}

bool TNotasFiscais::GravarTXT(const QString& PathNomeArquivo)
{
    if (empty())
        return false;
    QStringList linhas{QString("NOTA FISCAL|%1").arg(size())};
    for (NotaFiscal& nota : notas_)
        linhas << SepararLinhas(nota.GerarTXTOuFalhar());
    linhas.removeAll(QString());
    return componente_.GravarTexto(PathNomeArquivo.isEmpty() ? "NFe.TXT" : PathNomeArquivo,
                                   QString(linhas.join("\r\n") + "\r\n").toUtf8());
}

void TNotasFiscais::Imprimir() const
{
    ExigirDANFE(componente_).ImprimirDANFE();
}

void TNotasFiscais::ImprimirCancelado() const
{
    ExigirDANFE(componente_).ImprimirDANFECancelado();
}

void TNotasFiscais::ImprimirResumido() const
{
    ExigirDANFE(componente_).ImprimirDANFEResumido();
}

void TNotasFiscais::ImprimirPDF() const
{
    ExigirDANFE(componente_).ImprimirDANFEPDF();
}

void TNotasFiscais::ImprimirResumidoPDF() const
{
    ExigirDANFE(componente_).ImprimirDANFEResumidoPDF();
}

} // namespace velvora::nfe
