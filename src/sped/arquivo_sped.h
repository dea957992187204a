// Drives one SPED-like file: the settings, the start checks, the blocks in their order and block 9. A kind of file
// derives from it and declares its blocks as members, in file order.
//
// Fill the registers, set the period and the file name, and call SaveFileTXT. Problems in the data go to OnError
// and the writing goes on. Whatever throws ends the generation and empties the blocks, so the next one starts clean.
// Lines go to "<name>.parcial", which takes the file's name only once block 9 is in it.
//
// Block 0 comes first in the file, yet the later blocks declare in it the participants and items that they use. To
// write them as they are made, call AdiaBloco_0 once the generation has started: block 0 then stays open until
// SaveFileTXT, and the lines of the later blocks wait in "<name>.resto.parcial" until it is written ahead of them.
#pragma once

#include "base/arquivos.h"
#include "base/relogio.h"
#include "base/trava_de_arquivo.h"
#include "sped/bloco.h"
#include "sped/bloco_9.h"

#include <memory>

namespace velvora::sped {

class ArquivoSped {
public:
    ArquivoSped(const ArquivoSped&) = delete;
    ArquivoSped& operator=(const ArquivoSped&) = delete;

    TErrorEvent OnError;

    /// The folder, ending in a separator. At first it is the program's own.
    const QString& Path() const { return path_; }
    void SetPath(const QString& pasta);
    /// A name that comes with a folder sets Path too.
    const QString& Arquivo() const { return arquivo_; }
    void SetArquivo(const QString& nome);

    /// The period, which is also copied to register 0000.
    QDate DT_INI() const { return inicio_; }
    QDate DT_FIN() const { return fim_; }
    void SetDT_INI(QDate data);
    void SetDT_FIN(QDate data);

    int LinhasBuffer() const { return escritor_.LinhasBuffer(); }
    const QString& Delimitador() const { return escritor_.Delimitador; }
    const QString& CurMascara() const { return escritor_.CurMascara; }
    bool TrimString() const { return escritor_.TrimString; }
    void SetLinhasBuffer(int linhas) { escritor_.SetLinhasBuffer(linhas); }
    void SetDelimitador(const QString& delimitador);
    void SetCurMascara(const QString& mascara);
    void SetTrimString(bool aparar) { escritor_.TrimString = aparar; }

    /// Checks the settings and starts an empty draft. Does nothing while a generation is under way.
    void IniciaGeracao();
    /// Writes whatever is not yet written, block 9 included, and empties the blocks whether it succeeds or not.
    void SaveFileTXT();
    /// Empties the blocks and ends the generation. An unfinished file is discarded.
    void CancelaGeracao();
    void WriteBloco_9();
    /// Lets the later blocks be written while block 0 is still being filled. Fails before IniciaGeracao.
    void AdiaBloco_0();

    /// Removes from `pasta` the drafts of the files whose names match `nomes` ("SPED_*.txt") that a generation killed
    /// midway left. A generation holds its drafts while it lasts, here or at another station: those stay.
    static void DescartarRascunhosAbandonados(const QString& pasta, const QString& nomes);

protected:
    explicit ArquivoSped(const Relogio& relogio);
    virtual ~ArquivoSped();

    /// Closes the blocks before this one, then writes it, unless it is written already. With `fechaBloco` false a
    /// block that has data stays open for a further pass.
    void WriteBloco(TVEVaSPED& bloco, bool fechaBloco = true);

    const TVEVaEscritorTXT& Escritor() const { return escritor_; }

private:
    // Where the kinds of file differ.
    /// Must throw.
    virtual void Falhar(const QString& mensagem) const { throw EVEVaSPEDException(mensagem); }
    /// Told of an empty folder, delimiter or picture, which is then stored unless this throws.
    virtual void RecusarVazio(const QString&) const {}
    /// Fails when a date of the period is missing.
    virtual void ExigirPeriodo() const;
    virtual const char* AvisoDeDataFutura() const;

    friend class TVEVaSPED;
    RegistroInicial& Registro0000();
    void ConferirPeriodo() const;
    void Gravar(const std::function<void(Geracao&)>& escrever);
    void AntepoeBloco_0();
    void Publicar();
    QString Rascunho() const { return destino_ + ".parcial"; }
    QString RascunhoDoResto() const { return destino_ + ".resto.parcial"; }
    void DescartarRascunho();
    /// The user knows no drafts: a failure of one is told of the file asked for.
    ErroDeArquivo NoDestino(const ErroDeArquivo& erro) const;

    /// Declared first, as the blocks' registers are freed before it.
    const GuardaDeRegistros guarda_;
    const Relogio& relogio_;
    TVEVaEscritorTXT escritor_;
    std::vector<TVEVaSPED*> blocos_;
    TBloco_9 bloco9_;
    QString path_, arquivo_;
    QString destino_; ///< of the generation under way
    QDate inicio_, fim_;
    bool inicializado_ = false;
    bool adiado_ = false; ///< block 0 is written last, ahead of the others
    /// Of the drafts of the generation under way.
    std::unique_ptr<TravaDeArquivo> travaDoRascunho_, travaDoResto_;
};

} // namespace velvora::sped
