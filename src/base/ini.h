// An INI file in memory. Sections and keys keep their order and spelling and are found without regard to
// case; values are taken as they stand, and comment lines survive a rewrite.
#pragma once

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace velvora {

class Ini {
public:
    /// A file that does not exist is an empty one. UTF-8, Windows-1252 and UTF-16 with its mark are understood; a
    /// file of another encoding is refused, saying so.
    static Ini Carregar(const QString& caminho);
    /// The text of a settings file as Carregar reads it, for a reader that takes its text or its lines.
    static QString LerTexto(const QString& caminho);
    static Ini DeTexto(QStringView texto);
    /// Keeps the text itself, which a copy of the string shares, rather than a copy of it.
    static Ini DeTexto(QString texto);

    /// With CR LF line ends.
    QString Texto() const;
    void Gravar(const QString& caminho, Acesso acesso = Acesso::Normal,
                PaginaDeCodigo pagina = PaginaDeCodigo::Utf8) const;

    QStringList Chaves(const QString& secao) const;
    bool TemSecao(const QString& secao) const;

    std::optional<QString> Procurar(const QString& secao, const QString& chave) const;
    /// Where the key stood in the text that was read, counting from 1; nullopt for a key that was not read.
    std::optional<int> NumeroDaLinha(const QString& secao, const QString& chave) const;
    /// The default serves a missing key and, for the typed readers, a value that is not of the type.
    QString Ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    qint64 LerInteiro(const QString& secao, const QString& chave, qint64 padrao = 0) const;
    double LerDouble(const QString& secao, const QString& chave, double padrao = 0) const;
    /// Any number but 0 is true.
    bool LerBooleano(const QString& secao, const QString& chave, bool padrao = false) const;

    /// Line breaks in the value become blanks, so that it cannot start another key.
    void Escrever(const QString& secao, const QString& chave, const QString& valor);
    void EscreverInteiro(const QString& secao, const QString& chave, qint64 valor);
    void EscreverBooleano(const QString& secao, const QString& chave, bool valor);

    void ApagarSecao(const QString& secao);

private:
    /// A piece of `textos_`, which holds the text read and whatever was written since: the file's names and
    /// values take no allocation of their own, and a rewritten value leaves its old text there.
    struct Trecho {
        qint32 inicio = 0;
        qint32 tamanho = 0;
    };
    struct Linha {
        Trecho nome; ///< the key; empty for a comment, whose text is in `valor`
        Trecho valor;
        qint32 proxima = -1; ///< the section's next line in `linhas_`, or -1
    };
    /// Its lines are chained through `linhas_`, in the order they were read or written.
    struct Secao {
        Trecho nome; ///< empty for what comes before the first section
        qint32 primeira = -1;
        qint32 ultima = -1;
    };

    /// Each section's place by its case-folded name, so that a file reads in linear time. An open table of
    /// places and their names' hashes, which needs no text of its own: a search that passes a slot moves to the
    /// next, and the table doubles before it is half full.
    class Indice {
    public:
        /// Of the case-folded name.
        static quint32 Dispersao(QStringView nome);
        /// The place of the section of that name, or -1.
        qsizetype Procurar(const Ini& ini, QStringView nome, quint32 dispersao) const;
        /// The place of the first section with that hash for which `igual(place)` holds, or -1.
        template <typename Igual>
        qsizetype Sondar(quint32 dispersao, const Igual& igual) const;
        void Acrescentar(quint32 dispersao, qsizetype posicao);
        /// As Sondar, but adds `posicao` under that hash, in the slot where the search ended, when none is found.
        template <typename Igual>
        qsizetype SondarOuAcrescentar(quint32 dispersao, qsizetype posicao, const Igual& igual);
        /// Brings the slot of that hash into the cache, for a look-up a little later.
        void Antecipar(quint32 dispersao) const { __builtin_prefetch(&casas_[Inicio(dispersao)]); }
        void Limpar() { casas_.clear(), ocupadas_ = 0; }
        /// Room for that many sections before the table grows.
        void Reservar(size_t secoes);

    private:
        struct Casa {
            quint32 dispersao;
            qint32 posicao = -1; ///< -1 while empty
        };
        void Crescer(size_t casas);
        /// Where the search for that hash starts: its share of the table, which may be of any size.
        size_t Inicio(quint32 dispersao) const { return size_t(quint64(dispersao) * casas_.size() >> 32); }
        size_t Seguinte(size_t casa) const { return casa + 1 == casas_.size() ? 0 : casa + 1; }

        std::vector<Casa> casas_;
        qsizetype ocupadas_ = 0;
    };

    QStringView Ver(Trecho trecho) const { return QStringView(textos_).sliced(trecho.inicio, trecho.tamanho); }
    /// Throws for more text than a `Trecho` can reach.
    Trecho Guardar(const QString& texto);
    /// The section of that name, added at the end when missing; `onde` is the name's place in `textos_` when
    /// it is there already.
    Secao& Garantir(QStringView secao, std::optional<Trecho> onde = std::nullopt);
    const Secao* AcharSecao(QStringView secao) const;
    void Acrescentar(Secao& secao, Trecho nome, Trecho valor);
    /// Chains the lines of `outra` after those of `secao`.
    void Juntar(Secao& secao, const Secao& outra);
    /// The place in `linhas_` of the section's first line whose key is `chave`, ignoring case, or -1.
    qint32 AcharLinha(const Secao& secao, QStringView chave) const;
    const Linha* AcharChave(const QString& secao, const QString& chave) const;
    /// Indexes the sections just read, whose names have those hashes, joining each one named before to the
    /// first of its name.
    void Indexar(const std::vector<quint32>& dispersoes);

    QString textos_;
    qint32 lido_ = 0; ///< how much of `textos_` is the text read: a key there was read, and its line is found again
    std::vector<Secao> secoes_;
    std::vector<Linha> linhas_;
    Indice indice_;
};

} // namespace velvora
