// The bank-slip component: an issuer, its bank and a list of titles, which it prints, sends to the
// bank in a remittance file or reads back from a return file. Every failure is an exception.
#pragma once

#include "base/relogio.h"
#include "boleto/banco.h"
#include "boleto/cedente.h"
#include "boleto/titulo.h"

#include <deque>

namespace velvora::net {
class TVEVaMail;
}

namespace velvora::boleto {

class TVEVaBoletoFCClass;

class TVEVaBoleto {
public:
    explicit TVEVaBoleto(const Relogio& relogio = RelogioDoSistema()) : relogio_(relogio) {}
    ~TVEVaBoleto();
    Q_DISABLE_COPY_MOVE(TVEVaBoleto)

    TVEVaBanco Banco{*this};
    TVEVaCedente Cedente{Banco};
    std::deque<TVEVaTitulo> ListadeBoletos;

    /// The layout to write. Reading a return sets it to the layout found.
    TVEVaLayoutRemessa LayoutRemessa = c400;
    QString DirArqRemessa, NomeArqRemessa;
    QString DirArqRetorno, NomeArqRetorno;
    /// Take the issuer from a return file, in place of checking the file against the issuer.
    bool LeCedenteRetorno = false;
    bool ImprimirMensagemPadrao = true;
    /// The account that EnviarEmail sends through; not owned.
    const net::TVEVaMail* MAIL = nullptr;

    /// Of the last return read.
    int NumeroArquivo = 0;
    QDate DataArquivo, DataCreditoLanc;

    /// The reference holds until the list is cleared.
    TVEVaTitulo& CriarTituloNaLista();
    void ChecarDadosObrigatorios() const;

    /// Links a print engine, or none. Whichever of the two ends first undoes the link.
    void SetVEVaBoletoFC(TVEVaBoletoFCClass* motor);
    TVEVaBoletoFCClass* VEVaBoletoFC() const { return motor_; }

    void Imprimir();
    void GerarPDF();
    void GerarHTML();
    /// Mails the slips as a PDF or an HTML attachment. The message may hold HTML.
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem, bool enviaPDF,
                     const QStringList& copias = {}, const QStringList& anexos = {});
    /// Appends the lines about protest, abatement, discount, interest and fine that the title calls for.
    void AdicionarMensagensPadroes(const TVEVaTitulo& titulo, QStringList& linhas) const;

    /// Writes all titles, or nothing, and gives the file's path. A file of that name is replaced.
    QString GerarRemessa(int numeroRemessa) const;
    /// "ddmmyyyyhhnnss.TXT" for now, or for the next second that has no file in DirArqRemessa.
    QString NomeDeRemessaLivre() const;

    /// Replaces the titles by those of the file. A failure leaves the list empty and all else as it was.
    void LerRetorno();
    void LerRetorno(QByteArrayView conteudo);

    QDateTime Agora() const { return relogio_.Agora(); }

private:
    TVEVaBoletoFCClass& ExigirMotor() const;
    void LerRetorno(QByteArrayView conteudo, const QString& caminho);

    const Relogio& relogio_;
    TVEVaBoletoFCClass* motor_ = nullptr;
};

} // namespace velvora::boleto
