// The line writer under every SPED-like file. It holds at most `LinhasBuffer` lines before appending them to the
// file (Windows-1252, CR LF), and carries the settings by which fields are formed and problems are reported.
#pragma once

#include "base/erro.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <functional>
#include <memory>

namespace velvora::sped {

class EVEVaTXTClassErro : public Erro {
public:
    using Erro::Erro;
};

using TErrorEvent = std::function<void(const QString& mensagem)>;

class TVEVaEscritorTXT {
public:
    QString NomeArquivo;
    QString Delimitador;
    QString CurMascara;      ///< the picture of amounts; "#" or empty writes them without the comma
    bool TrimString = false; ///< drop trailing blanks of fields, and those around a line given as text
    TErrorEvent OnError;

    /// With 0, lines stay in memory until WriteBuffer is called, and stay there after it too.
    int LinhasBuffer() const { return linhasBuffer_; }
    void SetLinhasBuffer(int linhas) { linhasBuffer_ = qMax(linhas, 0); }

    /// Gives the line's index in the buffer, or -1 for an empty line, which is never added.
    int Add(const QString& linha, bool addDelimiter = true);
    /// The same for a line that is already encoded and trimmed.
    int AddCodificada(QByteArrayView linha, bool addDelimiter = true);
    /// The same for a line that is encoded, trimmed and ends in its delimiter and CR LF already.
    int AddEncerrada(QByteArrayView linha)
    {
        if (linha.isEmpty())
            return -1;
        std::memcpy(Espaco(linha.size()), linha.data(), size_t(linha.size()));
        usados_ += linha.size();
        return Contar();
    }

    /// The room after the lines, where a line may be formed before AddFormada takes it, and how many bytes it holds.
    char* Livre(qsizetype& cabem)
    {
        cabem = capacidade_ - usados_;
        return conteudo_.get() + usados_;
    }
    /// More of that room, for `mais` bytes after the `formados` at its start, which stay there.
    char* Ampliar(qsizetype formados, qsizetype mais, qsizetype& cabem)
    {
        usados_ += formados;
        Espaco(mais);
        usados_ -= formados;
        return Livre(cabem);
    }
    /// The line of so many bytes formed in that room, encoded, trimmed and ending in its delimiter and CR LF.
    int AddFormada(qsizetype bytes)
    {
        usados_ += bytes;
        return Contar();
    }

    QStringList Conteudo() const;
    void LimparConteudo();

    /// Appends the buffer to the file. After a failure the buffer keeps its lines.
    void WriteBuffer();
    /// While set, the file stays open from one WriteBuffer to the next, until Fechar or another NomeArquivo: its
    /// owner then closes it before any other hand moves, reads or removes the file.
    void ManterAberto(bool manter);
    void Fechar() { aberto_.reset(); }
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    /// Empties the buffer and deletes the file.
    void Reset();

    /// Tells OnError when the condition is false; each "%s" of the message takes the next argument. Never throws.
    void Check(bool condicao, const char* mensagem, std::initializer_list<QString> argumentos = {}) const;

private:
    int Contar()
    {
        const int indice = linhas_++;
        if (linhasBuffer_ > 0 && linhas_ >= linhasBuffer_)
            WriteBuffer();
        return indice;
    }
    /// Room for so many more bytes after the lines, where they go.
    char* Espaco(qsizetype bytes)
    {
        if (usados_ + bytes > capacidade_) [[unlikely]]
            Crescer(bytes);
        return conteudo_.get() + usados_;
    }
    void Crescer(qsizetype bytes);
    QByteArrayView Bytes() const { return {conteudo_.get(), usados_}; }
    [[noreturn]] void FalharAberto(const char* acao);

    /// The lines, which keep their room from one chunk to the next.
    std::unique_ptr<char[]> conteudo_;
    qsizetype usados_ = 0, capacidade_ = 0;
    int linhas_ = 0;
    int linhasBuffer_ = 0;
    bool manterAberto_ = false;
    std::unique_ptr<QFile> aberto_; ///< of NomeArquivo, for appending
};

} // namespace velvora::sped
