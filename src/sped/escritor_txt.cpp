/*
 * Gathers encoded lines in one growing buffer and appends them to a file. Add encodes a line and
 * passes it to AddCodificada, which copies it in, closes it and has it counted; the count triggers
 * WriteBuffer once a positive limit is reached. Loading and resetting close a file kept open
 * before they touch it by name.
 */
#include "sped/escritor_txt.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <algorithm>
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

    // Delimitador counts characters, but each is one byte in Windows-1252; the 2 is for CR LF.
    char* fim = Espaco(linha.size() + (addDelimiter ? Delimitador.size() : 0) + 2);
    fim = std::copy(linha.begin(), linha.end(), fim);
    if (addDelimiter)
        fim = CodificarEm(fim, Delimitador);
    fim = std::copy_n(fimDeLinha, 2, fim);
    usados_ = fim - conteudo_.get();
    return Contar();
}

void TVEVaEscritorTXT::Crescer(qsizetype bytes)
{
    // At least 64 KiB, otherwise double, or more if that falls short: a full 65,536 with 100 bytes
    // to add becomes 131,072.
    capacidade_ = std::max({qsizetype(64 * 1024), 2 * capacidade_, usados_ + bytes});
    auto maiores = std::make_unique_for_overwrite<char[]>(size_t(capacidade_));
    if (usados_ > 0)
        std::memcpy(maiores.get(), conteudo_.get(), size_t(usados_));
    conteudo_ = std::move(maiores);
}

QStringList TVEVaEscritorTXT::Conteudo() const
{
    return SepararLinhas(Decodificar(Bytes()));
}

void TVEVaEscritorTXT::LimparConteudo()
{
    usados_ = 0;
    linhas_ = 0;
}

void TVEVaEscritorTXT::WriteBuffer()
{
    if (NomeArquivo.isEmpty())
        throw EVEVaTXTClassErro("\"NomeArquivo\" não especificado");
    if (!manterAberto_) {
        AcrescentarAoArquivo(NomeArquivo, Bytes());
    } else {
        // A successful call need not reset errno, so an old value could pass for the cause of a
        // failure here.
        errno = 0;
        // A file written in a thousand pieces is opened once, not with each of them.
        if (aberto_ && aberto_->fileName() != NomeArquivo)
            Fechar();
        if (!aberto_) {
            aberto_ = std::make_unique<QFile>(NomeArquivo);
            if (!aberto_->open(QIODevice::Append))
                FalharAberto("gravar");
        }
        // QFile buffers, so a full disk may show up only at the flush.
        if (aberto_->write(conteudo_.get(), usados_) != usados_ || !aberto_->flush())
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
    // Built first, because Fechar destroys the file it is read from.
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
    // Cleared only after the read, so a failed one leaves the buffer as it was.
    LimparConteudo();
    for (const QString& linha : linhas) {
        const QByteArray bytes = Codificar(linha) + fimDeLinha;
        std::memcpy(Espaco(bytes.size()), bytes.constData(), size_t(bytes.size()));
        // Contar is bypassed: it could write the lines back to the file they came from.
        usados_ += bytes.size();
    }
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
    // Missing arguments become empty and surplus ones are ignored: "a%sb%sc" with 1 alone gives
    // a1bc.
    for (qsizetype i = 0; i < trechos.size(); ++i)
        texto += valores.value(i) + trechos[i];
    OnError(texto);
}

} // namespace velvora::sped
