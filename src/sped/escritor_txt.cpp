#include "sped/escritor_txt.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <cerrno>
#include <cstring>

namespace velvora::sped {

namespace {

constexpr auto fimDeLinha = "\r\n";

} // namespace

int TVEVaEscritorTXT::Add(const QString& linha, bool addDelimiter)
{
    return AddCodificada(Codificar(TrimString ? Aparar(linha) : linha), addDelimiter);
}

int TVEVaEscritorTXT::AddCodificada(QByteArrayView linha, bool addDelimiter)
{
    if (linha.isEmpty())
        return -1;

    // One resize for the line, its delimiter and its end: each append would check the room again.
    const qsizetype inicio = conteudo_.size();
    conteudo_.resize(inicio + linha.size() + (addDelimiter ? Delimitador.size() : 0) + 2);
    char* fim = std::copy(linha.begin(), linha.end(), conteudo_.data() + inicio);
    if (addDelimiter)
        fim = CodificarEm(fim, Delimitador);
    fim = std::copy_n(fimDeLinha, 2, fim);
    conteudo_.truncate(fim - conteudo_.constData());
    return Contar();
}

int TVEVaEscritorTXT::AddEncerrada(QByteArrayView linha)
{
    if (linha.isEmpty())
        return -1;
    // A resize and a copy: an append takes the general path of an insertion.
    const qsizetype inicio = conteudo_.size();
    conteudo_.resize(inicio + linha.size());
    std::memcpy(conteudo_.data() + inicio, linha.data(), size_t(linha.size()));
    return Contar();
}

int TVEVaEscritorTXT::Contar()
{
    const int indice = linhas_++;
    if (linhasBuffer_ > 0 && linhas_ >= linhasBuffer_)
        WriteBuffer();
    return indice;
}

QStringList TVEVaEscritorTXT::Conteudo() const
{
    return SepararLinhas(Decodificar(conteudo_));
}

void TVEVaEscritorTXT::LimparConteudo()
{
    conteudo_.resize(0); // keeps the capacity for the next chunk
    linhas_ = 0;
}

void TVEVaEscritorTXT::WriteBuffer()
{
    if (NomeArquivo.isEmpty())
        throw EVEVaTXTClassErro("\"NomeArquivo\" não especificado");
    if (!manterAberto_) {
        AcrescentarAoArquivo(NomeArquivo, conteudo_);
    } else {
        errno = 0;
        // A file written in a thousand pieces is opened once, not with each of them.
        if (aberto_ && aberto_->fileName() != NomeArquivo)
            Fechar();
        if (!aberto_) {
            aberto_ = std::make_unique<QFile>(NomeArquivo);
            if (!aberto_->open(QIODevice::Append))
                FalharAberto("gravar");
        }
        if (aberto_->write(conteudo_.constData(), conteudo_.size()) != conteudo_.size() || !aberto_->flush())
            FalharAberto("gravar");
    }
    if (linhasBuffer_ > 0)
        LimparConteudo();
}

void TVEVaEscritorTXT::ManterAberto(bool manter)
{
    manterAberto_ = manter;
    if (!manter)
        Fechar();
}

void TVEVaEscritorTXT::FalharAberto(const char* acao)
{
    const ErroDeArquivo erro = FalhaDoArquivo(acao, *aberto_);
    Fechar();
    throw erro;
}

void TVEVaEscritorTXT::LoadFromFile()
{
    Fechar();
    if (NomeArquivo.isEmpty())
        throw EVEVaTXTClassErro("\"Nome do Arquivo\" não especificado");

    const QStringList linhas = SepararLinhas(Decodificar(LerArquivo(NomeArquivo)));
    LimparConteudo();
    for (const QString& linha : linhas)
        conteudo_ += Codificar(linha) + fimDeLinha;
    linhas_ = int(linhas.size());
}

void TVEVaEscritorTXT::Reset()
{
    Fechar();
    LimparConteudo();
    if (!NomeArquivo.isEmpty())
        ApagarArquivo(NomeArquivo);
}

void TVEVaEscritorTXT::Check(bool condicao, const char* mensagem, std::initializer_list<QString> argumentos) const
{
    if (condicao || !OnError)
        return;

    QStringList trechos = QString(mensagem).split("%s");
    QString texto = trechos.takeFirst();
    const QStringList valores(argumentos);
    for (qsizetype i = 0; i < trechos.size(); ++i)
        texto += valores.value(i) + trechos[i];
    OnError(texto);
}

} // namespace velvora::sped
